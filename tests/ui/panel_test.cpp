// SPDX-License-Identifier: MIT
// The panel's caption, laid out once per text, paints the pixels QPainter::drawText gives for it,
// through changes of the caption and the font.

#include "DesignFont.h"
#include "Panel.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

constexpr QSize PanelSize{260, 21}; // the status line's size

// The panel's bevels with the caption drawn over them by QPainter::drawText.
QImage DrawnByPainter(TPanel& panel, const QString& caption) {
    const QString shown = panel.Caption();
    panel.SetCaption(QString());
    QImage image = panel.grab().toImage();
    panel.SetCaption(shown);
    QPainter painter(&image);
    painter.setFont(panel.font());
    painter.setPen(panel.palette().color(QPalette::WindowText));
    painter.drawText(panel.contentsRect(), Qt::AlignCenter, caption);
    return image;
}

} // namespace

class PanelTest : public QObject {
    Q_OBJECT

private slots:
    void captionPaintsAsDrawText_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        QTest::newRow("a blank") << QString() << QStringLiteral(" ") << false;
        QTest::newRow("the basis counter")
            << QString() << QStringLiteral("Число влияющих базисов: 224 из 840") << false;
        QTest::newRow("a changed caption")
            << QStringLiteral("Число влияющих базисов: 840 из 840")
            << QStringLiteral("Число влияющих базисов: 8 из 840") << false;
        QTest::newRow("a changed font")
            << QStringLiteral("Число влияющих базисов: 48 из 840")
            << QStringLiteral("Число влияющих базисов: 48 из 840") << true;
        QTest::newRow("longer than the panel, cut at its contents")
            << QString()
            << QStringLiteral("Число влияющих базисов: 840 из 840, и ещё длинный хвост") << false;
    }
    void captionPaintsAsDrawText() {
        QFETCH(QString, before);
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        TPanel panel(nullptr);
        panel.setFont(DesignFont());
        panel.resize(PanelSize);
        panel.SetCaption(before);
        panel.grab(); // lays out the first caption
        panel.SetCaption(caption);
        QFont font = panel.font();
        font.setBold(bold);
        panel.setFont(font);
        QCOMPARE(panel.grab().toImage(), DrawnByPainter(panel, caption));
    }
};

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
