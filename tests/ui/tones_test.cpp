// SPDX-License-Identifier: MIT
// The contrast of two colours as WCAG measures it, which the palette tests measure the window by,
// and the tones mixed between palette colours that stop where a text would lose its contrast.

#include "Tones.h"

#include <QTest>

namespace {

constexpr double RatioTolerance = 0.005;

} // namespace

class TonesTest : public QObject {
    Q_OBJECT

private slots:
    // Reference values of the guidelines and of common checkers.
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white, the largest")
            << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself")
            << QColor(0x3d, 0xae, 0xe9) << QColor(0x3d, 0xae, 0xe9) << 1.0;
        QTest::newRow("#767676 on white, just enough")
            << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white, just too faint")
            << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    }
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < RatioTolerance,
                 qPrintable(QString::number(ContrastRatio(a, b))));
    }

    void readableTone_data() {
        QTest::addColumn<QColor>("from");
        QTest::addColumn<QColor>("to");
        QTest::addColumn<double>("share");
        QTest::addColumn<QColor>("against");
        QTest::addColumn<QColor>("expected");
        const QColor window(0x31, 0x36, 0x3b);
        QTest::newRow("a mix that keeps its contrast stays as it is")
            << QColor(Qt::black) << QColor(Qt::white) << 0.25 << QColor(Qt::white)
            << Mixed(Qt::black, Qt::white, 0.25);
        QTest::newRow("a faint one comes back to where the contrast holds")
            << QColor(Qt::white) << window << 0.6 << window << QColor();
        QTest::newRow("where even the start is too faint, the start")
            << QColor(0x50, 0x50, 0x50) << window << 0.5 << window << QColor(0x50, 0x50, 0x50);
    }
    // Where the mix is drawn back, it keeps the contrast and stands within a step of losing it.
    void readableTone() {
        QFETCH(QColor, from);
        QFETCH(QColor, to);
        QFETCH(double, share);
        QFETCH(QColor, against);
        QFETCH(QColor, expected);
        const QColor tone = ReadableTone(from, to, share, against, MinTextContrast);
        if (expected.isValid()) {
            QCOMPARE(tone, expected);
            return;
        }
        QVERIFY2(ContrastRatio(tone, against) >= MinTextContrast,
                 qPrintable(QString::number(ContrastRatio(tone, against))));
        const QColor fainter(tone.red() - 2, tone.green() - 2, tone.blue() - 2);
        QVERIFY(ContrastRatio(fainter, against) < MinTextContrast);
    }

    // A colour that stands out stays; one that does not moves only as far as it must, towards
    // white or black on its own side of the background, or from the background itself to the
    // other side where its own side has too little room.
    void distinctTone_data() {
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a highlight that stands out on white stays")
            << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << true;
        QTest::newRow("a pale highlight on white darkens")
            << QColor(0xff, 0xf2, 0xa8) << QColor(Qt::white) << false;
        QTest::newRow("a dark blue on a dark window lightens")
            << QColor(0x20, 0x30, 0x60) << QColor(0x31, 0x36, 0x3b) << false;
        QTest::newRow("white on a light blue, with no room above it, turns dark")
            << QColor(Qt::white) << QColor(0x3d, 0xae, 0xe9) << false;
    }
    void distinctTone() {
        QFETCH(QColor, preferred);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor tone = DistinctTone(preferred, background, MinGraphicContrast);
        const double contrast = ContrastRatio(tone, background);
        QVERIFY2(contrast >= MinGraphicContrast, qPrintable(QString::number(contrast)));
        if (kept)
            QCOMPARE(tone, preferred);
        else
            QVERIFY2(contrast < MinGraphicContrast + 0.05, qPrintable(QString::number(contrast)));
    }
};

QTEST_MAIN(TonesTest)
#include "tones_test.moc"
