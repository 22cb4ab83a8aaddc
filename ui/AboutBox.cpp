// SPDX-License-Identifier: MIT
#include "AboutBox.h"

#include "AboutInfo.h"
#include "AboutPanelTones.h"
#include "ClickLabel.h"
#include "tarvel_version.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QUrl>

namespace {

constexpr int IconSize = 64;

// The about panel's texts, in the context the main window translates them in.
QString AboutPanelText(const char* source) {
    // The texts in AboutInfo.h are marked in the "TMainForm" context, so they must be looked up in
    // that same context to find their translations.
    return QCoreApplication::translate("TMainForm", source);
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(tr("О программе"));
    auto* layout = new QGridLayout(this);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The icon is shown only when there is a parent, taken from the parent's window icon at 64 px,
    // and it spans the text row and the link row.
    if (parent) {
        auto* icon = new QLabel(this);
        icon->setPixmap(parent->windowIcon().pixmap(IconSize));
        icon->setAlignment(Qt::AlignTop);
        layout->addWidget(icon, 0, 0, 2, 1);
    }
    auto* text = new QLabel(Text(), this);
    text->setObjectName("AboutText");
    text->setTextFormat(Qt::RichText);
    layout->addWidget(text, 0, 1);

    link_ = new TClickLabel(AboutPanelText(about::Address), this);
    link_->setObjectName("AboutLink");
    QFont linkFont = link_->font();
    linkFont.setUnderline(true);
    link_->setFont(linkFont);
    link_->setCursor(Qt::PointingHandCursor);
    connect(link_, &TClickLabel::Clicked, this,
            [] { QDesktopServices::openUrl(QUrl(AboutPanelText(about::Address))); });
    layout->addWidget(link_, 1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // This must run after link_ is created, since ToneLink sets the link's palette; later palette
    // changes tone it again through changeEvent.
    ToneLink();
}

QString TAboutBox::Text() {
    // The title and credits are HTML-escaped because the label shows rich text, and each newline
    // in the credits becomes a line break.
    return QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p><p>%4<br>%5</p>")
        .arg(AboutPanelText(about::ProgramTitle).toHtmlEscaped(),
             tr("Версия %1").arg(QString::fromLatin1(tarvel::Version)),
             AboutPanelText(about::Credits).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")),
             tr("Лицензия MIT"), tr("Qt %1").arg(QString::fromLatin1(qVersion())));
}

void TAboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The link's tone comes from the dialog's palette, so a theme change would otherwise leave the
    // link in the colour of the old palette.
    if (event->type() == QEvent::PaletteChange)
        ToneLink();
}

// The link takes the about panel's tone, anew with every change of the palette.
void TAboutBox::ToneLink() {
    // Only WindowText is set in this palette, so the label takes every other role from the
    // dialog's palette.
    QPalette own;
    own.setColor(QPalette::WindowText, LinkTone(palette()));
    link_->setPalette(own);
}
