// SPDX-License-Identifier: MIT
// A list whose rows are copied from their earlier paintings shows what painting them afresh
// shows: after rows move, change or get selected, after its columns or font change, and for a row
// whose colours are its own or that its first column spans. The copies stand in for the cell
// painter, except for rows that may show more than their look holds: a row with colours of its own
// and the current row of the focused list are painted each time.

#include "CachedRowsTree.h"
#include "list_views.h"

#include <QApplication>
#include <QBrush>
#include <QTest>

namespace {

const QList<std::pair<QString, int>> Rows{{"Дюма, ISFP", 38}, {"Гюго, ESFJ", 6}};
const QList<std::pair<QString, int>> SwappedRows{Rows[1], Rows[0]};

// Counts the cells it paints.
class TCountingDelegate : public TCachedTextDelegate {
public:
    using TCachedTextDelegate::TCachedTextDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ++paints;
        TCachedTextDelegate::paint(painter, option, index);
    }

    mutable int paints = 0;
};

enum class Change { WiderPercentColumn, BoldFont, OwnColour, SpannedRow };

void Make(QTreeWidget& view, Change change) {
    switch (change) {
    case Change::WiderPercentColumn:
        view.header()->resizeSection(PercentColumn, PercentColumnWidth + 20);
        break;
    case Change::BoldFont: {
        QFont bold = view.font();
        bold.setBold(true);
        view.setFont(bold);
        break;
    }
    case Change::OwnColour:
        view.topLevelItem(0)->setForeground(TypeColumn, QColor(0, 0, 255));
        break;
    case Change::SpannedRow:
        view.setFirstColumnSpanned(0, QModelIndex(), true);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Change)

class CachedRowsTreeTest : public QObject {
    Q_OBJECT

private slots:
    void repaintedRowsLookAsIfDrawnAfresh_data() {
        QTest::addColumn<ListState>("before");
        QTest::addColumn<ListState>("after");
        QTest::newRow("the same rows again") << ListState{Rows} << ListState{Rows};
        QTest::newRow("rows that swap places") << ListState{Rows} << ListState{SwappedRows};
        QTest::newRow("a selected row moving down")
            << ListState{Rows, 0} << ListState{SwappedRows, 1};
        QTest::newRow("a selected row whose highlight changes")
            << ListState{Rows, 0} << ListState{Rows, 0, QColor(0, 0, 255)};
        QTest::newRow("a percentage that changes")
            << ListState{Rows} << ListState{{Rows[0], {Rows[1].first, 12}}};
    }
    void repaintedRowsLookAsIfDrawnAfresh() {
        QFETCH(ListState, before);
        QFETCH(ListState, after);
        const auto [repainted, fresh] = RepaintedAndFresh<TCachedRowsTree>(before, after);
        QCOMPARE(repainted, fresh);
    }

    void rowsFollowWhatChangesAroundThem_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("a wider percentage column") << Change::WiderPercentColumn;
        QTest::newRow("a bold font") << Change::BoldFont;
        QTest::newRow("a colour of the row's own") << Change::OwnColour;
        QTest::newRow("a row spanned by its first column") << Change::SpannedRow;
    }
    void rowsFollowWhatChangesAroundThem() {
        QFETCH(Change, change);
        auto repainted = MakeView<TCachedRowsTree>(true);
        Show(*repainted, ListState{Rows});
        PaintedOntoImage(*repainted);
        Make(*repainted, change);
        auto fresh = MakeView(true);
        Show(*fresh, ListState{Rows});
        Make(*fresh, change);
        QCOMPARE(PaintedOntoImage(*repainted), PaintedOntoImage(*fresh));
    }

    void copiesStandInForTheCellPainter() {
        auto view = MakeView<TCachedRowsTree>(false);
        auto* cells = new TCountingDelegate(view.get());
        view->setItemDelegate(cells);
        Show(*view, ListState{Rows});
        PaintedOntoImage(*view);
        QCOMPARE(cells->paints, 4);
        Show(*view, ListState{SwappedRows});
        PaintedOntoImage(*view);
        QCOMPARE(cells->paints, 4);
    }

    void aRowWithColoursOfItsOwnIsPaintedEachTime() {
        auto view = MakeView<TCachedRowsTree>(false);
        auto* cells = new TCountingDelegate(view.get());
        view->setItemDelegate(cells);
        Show(*view, ListState{Rows});
        Make(*view, Change::OwnColour);
        PaintedOntoImage(*view);
        cells->paints = 0;
        PaintedOntoImage(*view);
        QCOMPARE(cells->paints, 2); // the coloured row's two cells
    }

    void theCurrentRowOfTheFocusedListIsPaintedEachTime() {
        auto view = MakeView<TCachedRowsTree>(false);
        auto* cells = new TCountingDelegate(view.get());
        view->setItemDelegate(cells);
        Show(*view, ListState{Rows});
        view->show();
        QApplication::setActiveWindow(view.get());
        view->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QTRY_VERIFY(view->hasFocus());
        view->setCurrentItem(view->topLevelItem(1));
        PaintedOntoImage(*view);
        cells->paints = 0;
        PaintedOntoImage(*view);
        QCOMPARE(cells->paints, 2);
    }
};

QTEST_MAIN(CachedRowsTreeTest)
#include "cached_rows_tree_test.moc"
