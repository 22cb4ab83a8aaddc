// SPDX-License-Identifier: MIT
// The cached-text delegate puts each cell's text where Qt's own delegate puts it, left- and
// right-aligned alike, and again after the text changes; a percentage cell's bar, as long as its
// share of the cell, leaves the text as it is.

#include "CachedTextDelegate.h"
#include "pixels.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr QSize ViewSize{260, 120};
constexpr int PercentColumnWidth = 80;
constexpr int FullPercent = 100;
constexpr int MinFullBarLength = PercentColumnWidth * 3 / 4; // all of the cell but its margins
constexpr int Tolerance = 1;                                 // pixels
constexpr int TypeColumn = 0;
constexpr int PercentColumn = 1;
// The colours of the bars, which no text is drawn in: in a plain row and in a selected one.
constexpr QColor BarColour{255, 0, 0};
constexpr QColor SelectedBarColour{0, 160, 0};

// The smallest rectangle around the pixels of `rect` that differ from its top-left pixel and are
// no bar's.
QRect InkIn(const QImage& image, const QRect& rect) {
    const QColor background = image.pixelColor(rect.topLeft());
    QRect ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel != background && pixel != BarColour)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

bool Near(const QRect& a, const QRect& b) {
    return qAbs(a.left() - b.left()) <= Tolerance && qAbs(a.right() - b.right()) <= Tolerance &&
           qAbs(a.top() - b.top()) <= Tolerance && qAbs(a.bottom() - b.bottom()) <= Tolerance;
}

std::unique_ptr<QTreeWidget> MakeView(bool cached) {
    auto view = std::make_unique<QTreeWidget>();
    view->setHeaderLabels({"Тип", "Вероятность"});
    view->setRootIsDecorated(false);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->header()->resizeSection(1, PercentColumnWidth);
    if (cached)
        view->setItemDelegate(new TCachedTextDelegate(view.get()));
    QPalette palette = view->palette();
    palette.setColor(QPalette::Highlight, BarColour);
    palette.setColor(QPalette::HighlightedText, SelectedBarColour);
    view->setPalette(palette);
    view->resize(ViewSize);
    return view;
}

void AddRow(QTreeWidget& view, const QString& name, const QString& percent, int barPercent) {
    auto* item = new QTreeWidgetItem(&view, {name, percent});
    item->setTextAlignment(PercentColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(PercentColumn, TCachedTextDelegate::BarPercentRole, barPercent);
}

QString PercentText(int percent) {
    return QStringLiteral("%1%").arg(percent, 3);
}

// The part of `column` that `item` takes, in viewport pixels.
QRect CellOf(const QTreeWidget& view, QTreeWidgetItem* item, int column) {
    return view.visualItemRect(item).intersected(QRect(view.columnViewportPosition(column), 0,
                                                       view.columnWidth(column),
                                                       view.viewport()->height()));
}

} // namespace

class CachedTextDelegateTest : public QObject {
    Q_OBJECT

private:
    void fill(QTreeWidget& view, const QString& name, int percent) {
        view.clear();
        AddRow(view, name, PercentText(percent), percent);
    }

    // The ink of each cell of the first row, as the view draws it.
    QList<QRect> inkOfFirstRow(QTreeWidget& view) {
        const QImage image = view.viewport()->grab().toImage();
        QList<QRect> ink;
        for (int column = 0; column < view.columnCount(); ++column)
            ink.append(InkIn(image, CellOf(view, view.topLevelItem(0), column)));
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
        auto cached = MakeView(true);
        fill(*plain, name, percent);
        fill(*cached, name, percent);
        const QList<QRect> expected = inkOfFirstRow(*plain);
        const QList<QRect> drawn = inkOfFirstRow(*cached);
        for (int column = 0; column < expected.size(); ++column) {
            QVERIFY(!expected[column].isEmpty());
            QVERIFY2(Near(drawn[column], expected[column]), qPrintable(QString::number(column)));
        }
    }

    void redrawsAChangedText() {
        auto plain = MakeView(false);
        auto cached = MakeView(true);
        fill(*cached, "Дюма, ISFP", 6);
        inkOfFirstRow(*cached);
        fill(*cached, "Гюго, ESFJ", 38);
        fill(*plain, "Гюго, ESFJ", 38);
        const QList<QRect> expected = inkOfFirstRow(*plain);
        const QList<QRect> drawn = inkOfFirstRow(*cached);
        for (int column = 0; column < expected.size(); ++column)
            QVERIFY2(Near(drawn[column], expected[column]), qPrintable(QString::number(column)));
    }

    void barTakesThePercentageOfTheCell() {
        const QList<int> percents{100, 50, 25, 6, 1, 0};
        auto view = MakeView(true);
        for (int percent : percents)
            AddRow(*view, "Дюма, ISFP", PercentText(percent), percent);
        const QList<QList<int>> bars = barsIn(*view, BarColour);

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
                QVERIFY2(bar.first() == bars[0].first(),
                         qPrintable(where)); // from the leading edge
            }
        }
        const QImage image = view->viewport()->grab().toImage();
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            QVERIFY(
                ColumnsWith(image, BarColour, CellOf(*view, view->topLevelItem(row), TypeColumn))
                    .isEmpty());
    }

    // The selection fills the row in the highlight colour: the bar turns to the selected text's.
    // The cells have no text here, which would be drawn in that colour too.
    void barOfASelectedRowStaysVisible() {
        auto view = MakeView(true);
        AddRow(*view, QString(), QString(), 50);
        AddRow(*view, QString(), QString(), 50);
        view->topLevelItem(1)->setSelected(true);
        const QList<QList<int>> plainBars = barsIn(*view, BarColour);
        const QList<QList<int>> selectedBars = barsIn(*view, SelectedBarColour);
        QVERIFY(!plainBars[0].isEmpty());
        QCOMPARE(selectedBars[0], QList<int>());
        QCOMPARE(selectedBars[1], plainBars[0]);
    }
};

QTEST_MAIN(CachedTextDelegateTest)
#include "cached_text_delegate_test.moc"
