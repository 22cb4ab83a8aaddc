// SPDX-License-Identifier: MIT
#include "AboutBox.h"

#include "AboutInfo.h"
#include "tarvel_version.h"

#include <QCoreApplication>

namespace {

constexpr int IconSize = 64;

// The about panel's texts, in the context the main window translates them in.
QString AboutPanelText(const char* source) {
    return QCoreApplication::translate("TMainForm", source);
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QMessageBox(parent) {
    setObjectName("AboutBox");
    setWindowTitle(tr("О программе"));
    setTextFormat(Qt::RichText);
    setText(Text());
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setStandardButtons(QMessageBox::Close);
    if (parent)
        setIconPixmap(parent->windowIcon().pixmap(IconSize));
}

QString TAboutBox::Text() {
    const QString address = AboutPanelText(about::Address).toHtmlEscaped();
    return QStringLiteral(
               "<h3>%1</h3><p>%2</p><p>%3</p><p>%4<br>%5</p><p><a href=\"%6\">%6</a></p>")
        .arg(AboutPanelText(about::ProgramTitle).toHtmlEscaped(),
             tr("Версия %1").arg(QString::fromLatin1(tarvel::Version)),
             AboutPanelText(about::Credits).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")),
             tr("Лицензия MIT"), tr("Qt %1").arg(QString::fromLatin1(qVersion())), address);
}
