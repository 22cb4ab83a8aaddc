// SPDX-License-Identifier: MIT
// The bar delegate puts each cell's text where Qt's own delegate puts it, left- and right-aligned
// alike; a percentage cell's bar, as long as its share of the room beside the number and at least
// a third of the row high, grows from the cell's leading edge and stops short of the number. In
// every palette, selected or not, the bar stands out from its row and the number keeps the
// contrast it has there.

#include "BarDelegate.h"
#include "Tones.h"
#include "palettes.h"
#include "pixels.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Two-column lists of names and percentages, as the result list shows them.
constexpr QSize ViewSize{260, 120};
constexpr int PercentColumnWidth = 80;
constexpr int TypeColumn = 0;
constexpr int PercentColumn = 1;
// A highlight no text is drawn in, which the bars take their colour from.
constexpr QColor Highlight{255, 0, 0};

std::unique_ptr<QTreeWidget> MakeView(bool withBars) {
    auto view = std::make_unique<QTreeWidget>();
    view->setHeaderLabels({"Тип", "Вероятность"});
    view->setRootIsDecorated(false);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(TypeColumn, QHeaderView::Stretch);
    view->header()->resizeSection(PercentColumn, PercentColumnWidth);
    if (withBars)
        view->setItemDelegate(new TBarDelegate(view.get()));
    QPalette palette = view->palette();
    palette.setColor(QPalette::Highlight, Highlight);
    view->setPalette(palette);
    view->resize(ViewSize);
    return view;
}

void AddRow(QTreeWidget& view, const QString& name, const QString& percent, int barPercent) {
    auto* item = new QTreeWidgetItem(&view, {name, percent});
    item->setTextAlignment(PercentColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(PercentColumn, TBarDelegate::BarPercentRole, barPercent);
}

QString PercentText(int percent) {
    return QStringLiteral("%1%").arg(percent, 3);
}

constexpr int FullPercent = 100;
constexpr int MinFullBarLength = PercentColumnWidth / 3; // what "100%" and the margins leave
constexpr int Tolerance = 1;                             // pixels
constexpr int MinBarHeightShare = 3; // the bar is at least a third of the row high
constexpr double RatioTolerance = 0.01;

// The smallest rectangle around the pixels of `rect` that differ from its top-left pixel, the
// background, and from the colours of the bar and its trough.
QRect InkIn(const QImage& image, const QRect& rect, const QList<QColor>& bar) {
    const QColor background = image.pixelColor(rect.topLeft());
    QRect ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel != background && !bar.contains(pixel))
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

bool Near(const QRect& a, const QRect& b) {
    return qAbs(a.left() - b.left()) <= Tolerance && qAbs(a.right() - b.right()) <= Tolerance &&
           qAbs(a.top() - b.top()) <= Tolerance && qAbs(a.bottom() - b.bottom()) <= Tolerance;
}

// The part of `column` that `item` takes, in viewport pixels.
QRect CellOf(const QTreeWidget& view, QTreeWidgetItem* item, int column) {
    return view.visualItemRect(item).intersected(QRect(view.columnViewportPosition(column), 0,
                                                       view.columnWidth(column),
                                                       view.viewport()->height()));
}

} // namespace

class BarDelegateTest : public QObject {
    Q_OBJECT

private:
    // The row under test, then a full one that shows the bar's colour.
    void fill(QTreeWidget& view, const QString& name, int percent) {
        view.clear();
        AddRow(view, name, PercentText(percent), percent);
        AddRow(view, name, PercentText(FullPercent), FullPercent);
    }

    // The colour of the bar in the percentage cell of `row`: where it fills the cell, the most
    // of its pixels are the bar's.
    static QColor barColourOf(QTreeWidget& view, int row) {
        const QImage image = view.viewport()->grab().toImage();
        const QRect cell = CellOf(view, view.topLevelItem(row), PercentColumn);
        return CommonestColourBut(image, cell, image.pixelColor(cell.topLeft()));
    }

    // The ink of each cell of the first row, as the view draws it, leaving out the bar's colours.
    QList<QRect> inkOfFirstRow(QTreeWidget& view, const QList<QColor>& bar) {
        const QImage image = view.viewport()->grab().toImage();
        QList<QRect> ink;
        for (int column = 0; column < view.columnCount(); ++column)
            ink.append(InkIn(image, CellOf(view, view.topLevelItem(0), column), bar));
        return ink;
    }

    // The columns of each row's percentage cell that its bar covers, in `colour`.
    QList<QList<int>> barsIn(QTreeWidget& view, QColor colour) {
        const QImage image = view.viewport()->grab().toImage();
        QList<QList<int>> bars;
        for (int row = 0; row < view.topLevelItemCount(); ++row)
            bars.append(
                ColumnsWith(image, colour, CellOf(view, view.topLevelItem(row), PercentColumn)));
        return bars;
    }

    void compareInk(QTreeWidget& plain, QTreeWidget& barred) {
        // The full bar of the second row, and what most of the first one's cell shows: its bar
        // too, or the trough around a short one.
        const QList<QColor> bar{barColourOf(barred, 1), barColourOf(barred, 0)};
        const QList<QRect> expected = inkOfFirstRow(plain, bar);
        const QList<QRect> drawn = inkOfFirstRow(barred, bar);
        for (int column = 0; column < expected.size(); ++column) {
            QVERIFY(!expected[column].isEmpty());
            QVERIFY2(Near(drawn[column], expected[column]), qPrintable(QString::number(column)));
        }
    }

private slots:
    void drawsTextsWhereQtDoes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("percent");
        QTest::newRow("a short name, blanks before the digit, a short bar") << "Дюма, ISFP" << 6;
        QTest::newRow("the longest name, three digits, a full bar")
            << "Максим Горький, ISTJ" << 100;
    }
    void drawsTextsWhereQtDoes() {
        QFETCH(QString, name);
        QFETCH(int, percent);
        auto plain = MakeView(false);
        auto barred = MakeView(true);
        fill(*plain, name, percent);
        fill(*barred, name, percent);
        compareInk(*plain, *barred);
    }

    void barTakesThePercentageOfItsRoomFromTheLeadingEdge() {
        const QList<int> percents{100, 50, 25, 6, 1, 0};
        auto view = MakeView(true);
        for (int percent : percents)
            AddRow(*view, "Дюма, ISFP", PercentText(percent), percent);
        const QColor barColour = barColourOf(*view, 0);
        const QList<QList<int>> bars = barsIn(*view, barColour);

        const qsizetype full = bars[0].size();
        QVERIFY2(full > MinFullBarLength, qPrintable(QString::number(full)));
        for (qsizetype row = 0; row < percents.size(); ++row) {
            const QList<int>& bar = bars[row];
            const QString where = PercentText(percents[row]);
            QVERIFY2(qAbs(bar.size() * FullPercent - full * percents[row]) <=
                         FullPercent * Tolerance,
                     qPrintable(where));
            QVERIFY2(bar.isEmpty() == (percents[row] == 0), qPrintable(where));
            if (!bar.isEmpty()) {
                QVERIFY2(RunsIn(bar) == 1, qPrintable(where));
                QVERIFY2(bar.first() == bars[0].first(), qPrintable(where)); // at the cell's start
            }
        }
        const QImage image = view->viewport()->grab().toImage();
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            QVERIFY(
                ColumnsWith(image, barColour, CellOf(*view, view->topLevelItem(row), TypeColumn))
                    .isEmpty());
    }

    // The full bar ends before the widest number begins: no digit stands on it.
    void fullBarStopsShortOfTheNumber() {
        auto view = MakeView(true);
        AddRow(*view, QString(), PercentText(FullPercent), FullPercent);
        const QColor bar = barColourOf(*view, 0);
        const QImage image = view->viewport()->grab().toImage();
        const QRect cell = CellOf(*view, view->topLevelItem(0), PercentColumn);
        const QRect number = InkIn(image, cell, {bar});
        const QList<int> barColumns = ColumnsWith(image, bar, cell);
        QVERIFY(!number.isEmpty());
        QVERIFY(!barColumns.isEmpty());
        QVERIFY2(
            barColumns.last() < number.left(),
            qPrintable(QStringLiteral("%1 against %2").arg(barColumns.last()).arg(number.left())));
    }

    // A bar, not a line: the short bar of a small percentage as much as the full one.
    void barIsAtLeastAThirdOfTheRowHigh_data() {
        QTest::addColumn<int>("percent");
        QTest::newRow("full") << 100;
        QTest::newRow("small") << 6;
    }
    void barIsAtLeastAThirdOfTheRowHigh() {
        QFETCH(int, percent);
        auto view = MakeView(true);
        AddRow(*view, QString(), PercentText(FullPercent), FullPercent);
        AddRow(*view, QString(), QString(), percent);
        const QImage image = view->viewport()->grab().toImage();
        const QRect cell = CellOf(*view, view->topLevelItem(1), PercentColumn);
        const int height = RowsWith(image, barColourOf(*view, 0), cell);
        QVERIFY2(height * MinBarHeightShare >= cell.height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(height).arg(cell.height())));
    }

    // In each palette, a plain and a selected row: the bar stands out from the row as a graphic
    // must, and the number keeps the contrast a text needs, or all the palette gives its text on
    // that row where that is less.
    void barStandsOutAndTheNumberStaysReadable_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("selected");
        for (const auto& [name, palette] : DesktopPalettes()) {
            QTest::addRow("%s, a plain row", name) << palette << false;
            QTest::addRow("%s, a selected row", name) << palette << true;
        }
    }
    void barStandsOutAndTheNumberStaysReadable() {
        QFETCH(QPalette, palette);
        QFETCH(bool, selected);
        auto view = MakeView(true);
        view->setPalette(palette);
        AddRow(*view, QString(), PercentText(FullPercent), FullPercent);
        view->topLevelItem(0)->setSelected(selected);
        view->show();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        const QImage image = view->viewport()->grab().toImage();
        const QRect cell = CellOf(*view, view->topLevelItem(0), PercentColumn);
        const QColor row = image.pixelColor(cell.topLeft());
        QCOMPARE(row, palette.color(selected ? QPalette::Highlight : QPalette::Base));
        const QColor bar = barColourOf(*view, 0);
        QVERIFY(bar.isValid());
        const double barContrast = ContrastRatio(bar, row);
        QVERIFY2(barContrast >= MinGraphicContrast, qPrintable(QString::number(barContrast)));

        const QRect number = InkIn(image, cell, {bar});
        const QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const double needed = std::min(MinTextContrast, ContrastRatio(text, row));
        const double textContrast = StrongestContrastIn(image, number, row);
        QVERIFY2(textContrast >= needed - RatioTolerance,
                 qPrintable(QStringLiteral("%1 of %2").arg(textContrast).arg(needed)));
    }
};

QTEST_MAIN(BarDelegateTest)
#include "bar_delegate_test.moc"
