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

// The reference image is painted over a grab of this same panel, so both images share this size
// and compare pixel for pixel.
constexpr QSize PanelSize{260, 21}; // the status line's size

// The panel's bevels with the caption drawn over them by QPainter::drawText.
QImage DrawnByPainter(TPanel& panel, const QString& caption) {
    // The caption is emptied only for this grab, so the image holds the bevels alone, and it is
    // put back before drawing so the panel keeps what the test set.
    const QString shown = panel.Caption();
    panel.SetCaption(QString());
    QImage image = panel.grab().toImage();
    panel.SetCaption(shown);
    // The text goes in the panel's own font and WindowText colour, centred in contentsRect; the
    // long row expects the panel to cut its caption where this rectangle cuts it.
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
        // Rows with earlier captions catch a layout kept from a previous text; rows with bold set
        // catch one kept from a previous font.
        QTest::addColumn<QStringList>("before"); // each shown in turn
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        const QString all = QStringLiteral("Число влияющих базисов: 840 из 840");
        const QString few = QStringLiteral("Число влияющих базисов: 8 из 840");
        QTest::newRow("a blank") << QStringList{} << QStringLiteral(" ") << false;
        QTest::newRow("the basis counter")
            << QStringList{} << QStringLiteral("Число влияющих базисов: 224 из 840") << false;
        QTest::newRow("a changed caption") << QStringList{all} << few << false;
        QTest::newRow("a caption brought back") << QStringList{all, few} << all << false;
        QTest::newRow("a caption brought back in a changed font")
            << QStringList{all, few} << all << true;
        QTest::newRow("a changed font")
            << QStringList{QStringLiteral("Число влияющих базисов: 48 из 840")}
            << QStringLiteral("Число влияющих базисов: 48 из 840") << true;
        QTest::newRow("longer than the panel, cut at its contents")
            << QStringList{}
            << QStringLiteral("Число влияющих базисов: 840 из 840, и ещё длинный хвост") << false;
    }
    void captionPaintsAsDrawText() {
        QFETCH(QStringList, before);
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        TPanel panel(nullptr);
        panel.setFont(DesignFont());
        panel.resize(PanelSize);
        // Each grab lays out and paints the caption shown at that moment, so the final caption
        // comes after layouts already made for other texts.
        for (const QString& earlier : before) {
            panel.SetCaption(earlier);
            panel.grab(); // lays it out
        }
        panel.SetCaption(caption);
        // With bold set, the font changes after the caption does, so the panel has to lay that
        // same caption out again.
        QFont font = panel.font();
        font.setBold(bold);
        panel.setFont(font);
        QCOMPARE(panel.grab().toImage(), DrawnByPainter(panel, caption));
    }
};

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
