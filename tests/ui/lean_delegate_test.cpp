// SPDX-License-Identifier: MIT
// The bar under a rating's cell, read from its pixels: it grows from the middle towards the pole
// the rating leans to, by the same length for each step in every column, and keeps the contrast a
// graphic needs against the cell in light and dark palettes, while the number stays readable above
// it.

#include "LeanDelegate.h"
#include "Tones.h"
#include "palettes.h"
#include "pixels.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int CellWidth = 90;

} // namespace

class LeanDelegateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTableWidget> table;

    // One cell with `rating`, drawn by the delegate in `palette`, and its pixels.
    QImage drawn(int rating, const QPalette& palette, int width = CellWidth) {
        table = std::make_unique<QTableWidget>(1, 1);
        table->setPalette(palette);
        table->setItemDelegate(new TLeanDelegate(table.get()));
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->setShowGrid(false);
        table->setFrameShape(QFrame::NoFrame);
        auto* item = new QTableWidgetItem(QString::number(rating));
        item->setData(TLeanDelegate::LeanRole, rating);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsEnabled);
        table->setItem(0, 0, item);
        table->setColumnWidth(0, width);
        table->resizeRowsToContents();
        table->resize(width, table->rowHeight(0));
        return table->viewport()->grab().toImage();
    }

    // The bar's strip of the cell.
    QRect strip(const QImage& image) const {
        return QRect(0, table->rowHeight(0) - TLeanDelegate::BarGap - TLeanDelegate::BarHeight,
                     image.width(), TLeanDelegate::BarHeight);
    }

private slots:
    void barGrowsFromTheMiddleByItsSteps_data() {
        QTest::addColumn<int>("rating");
        QTest::addColumn<int>("width");
        QTest::newRow("+4") << 4 << CellWidth;
        QTest::newRow("−4") << -4 << CellWidth;
        QTest::newRow("+2") << 2 << CellWidth;
        QTest::newRow("−1") << -1 << CellWidth;
        // A wider column draws the same bar: its length is the rating's, not the column's.
        QTest::newRow("+4 in a wide column") << 4 << 2 * CellWidth;
        QTest::newRow("−1 in a wide column") << -1 << 2 * CellWidth;
    }
    void barGrowsFromTheMiddleByItsSteps() {
        QFETCH(int, rating);
        QFETCH(int, width);
        const QImage image = drawn(rating, LightPalette(), width);
        const QRect area = strip(image);
        const QColor bar = CommonestColourBut(image, area, LightPalette().color(QPalette::Base));
        const QList<int> columns = ColumnsWith(image, bar, area);
        QCOMPARE(RunsIn(columns), 1);
        const int middle = width / 2;
        const int end = middle + rating * TLeanDelegate::BarStep(table->fontMetrics());
        const int first = std::min(middle, end), last = std::max(middle, end);
        // The mark at the middle is two pixels wide.
        QVERIFY2(qAbs(columns.constFirst() - first) <= 2,
                 qPrintable(QString::number(columns.constFirst())));
        QVERIFY2(qAbs(columns.constLast() - last) <= 2,
                 qPrintable(QString::number(columns.constLast())));
    }

    void noRatingShowsOnlyTheMiddleMark() {
        const QImage image = drawn(0, LightPalette());
        const QRect area = strip(image);
        const QColor bar = CommonestColourBut(image, area, LightPalette().color(QPalette::Base));
        const QList<int> columns = ColumnsWith(image, bar, area);
        QVERIFY2(columns.size() <= 2, qPrintable(QString::number(columns.size())));
        QVERIFY(qAbs(columns.constFirst() - CellWidth / 2) <= 1);
    }

    void barKeepsItsContrastAgainstTheCell_data() {
        QTest::addColumn<QPalette>("palette");
        for (const NamedPalette& named : DesktopPalettes())
            QTest::newRow(named.name) << named.palette;
    }
    void barKeepsItsContrastAgainstTheCell() {
        QFETCH(QPalette, palette);
        const QImage image = drawn(4, palette);
        const QColor base = palette.color(QPalette::Base);
        const QColor bar = CommonestColourBut(image, strip(image), base);
        QVERIFY2(ContrastRatio(bar, base) >= TLeanDelegate::MinBarContrast,
                 qPrintable(bar.name() + QStringLiteral(" on ") + base.name()));
    }

    void numberStaysAboveTheBar() {
        const QImage image = drawn(4, DarkPalette());
        const QRect textArea(0, 0, image.width(), strip(image).top());
        const QColor base = DarkPalette().color(QPalette::Base);
        QVERIFY(StrongestContrastIn(image, textArea, base) >= MinTextContrast);
    }
};

QTEST_MAIN(LeanDelegateTest)
#include "lean_delegate_test.moc"
