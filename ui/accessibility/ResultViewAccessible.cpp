// SPDX-License-Identifier: MIT
#include "ResultViewAccessible.h"

#include "ResultCellAccessible.h"
#include "ResultView.h"

#include <QHeaderView>

// Exposed as a table whose children are cell interfaces, each made by Cell and cached by child
// index.
TResultViewAccessible::TResultViewAccessible(TResultView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

// The cells have no object whose end would free them.
TResultViewAccessible::~TResultViewAccessible() {
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

void* TResultViewAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the table interface is added here; every other kind goes to the base class.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int TResultViewAccessible::childCount() const {
    // The index where the first cell of a row past the last would sit, which, as child numbers
    // them, counts every cell including the header's.
    return ChildIndexOf(rowCount(), 0, columnCount());
}

QAccessibleInterface* TResultViewAccessible::child(int index) const {
    const int columns = columnCount();
    // No columns means no cells, and guards the division below.
    if (index < 0 || index >= childCount() || columns == 0)
        return nullptr;
    // Child indices run row by row with the header first: with three columns, indices 0 to 2 are
    // header cells (row -1) and index 4 is row 0, column 1.
    return Cell(index / columns - 1, index % columns);
}

int TResultViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (auto cell = cells_.constBegin(); cell != cells_.constEnd(); ++cell)
        if (QAccessible::accessibleInterface(cell.value()) == child)
            return cell.key() < childCount() ? cell.key() : -1;
    return -1;
}

QAccessibleInterface* TResultViewAccessible::childAt(int x, int y) const {
    const TResultView* view = View();
    // The point comes in screen coordinates and is mapped into the viewport before the view is
    // asked for an index.
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* TResultViewAccessible::focusChild() const {
    const QModelIndex current = View()->currentIndex();
    if (!View()->hasFocus() || !current.isValid())
        return nullptr;
    return Cell(current.row(), current.column());
}

QAccessibleInterface* TResultViewAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return Cell(row, column);
}

int TResultViewAccessible::selectedCellCount() const {
    // Selection is by whole rows, so each selected row counts every column.
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> TResultViewAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column)
            cells.append(Cell(row, column));
    return cells;
}

QString TResultViewAccessible::columnDescription(int column) const {
    return View()->headerItem()->text(column);
}

int TResultViewAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

int TResultViewAccessible::columnCount() const {
    return View()->columnCount();
}

int TResultViewAccessible::rowCount() const {
    return View()->topLevelItemCount();
}

QList<int> TResultViewAccessible::selectedRows() const {
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (isRowSelected(row))
            rows.append(row);
    return rows;
}

bool TResultViewAccessible::isRowSelected(int row) const {
    const QTreeWidgetItem* item = View()->topLevelItem(row);
    return item && item->isSelected();
}

// Selecting a row chooses its type, as a click does.
bool TResultViewAccessible::selectRow(int row) {
    QTreeWidgetItem* item = View()->topLevelItem(row);
    if (!item)
        return false;
    View()->setCurrentItem(item);
    return true;
}

bool TResultViewAccessible::unselectRow(int row) {
    QTreeWidgetItem* item = View()->topLevelItem(row);
    if (!item)
        return false;
    // Only the item's flag is cleared; the current item is left as it is.
    item->setSelected(false);
    return true;
}

TResultView* TResultViewAccessible::View() const {
    return static_cast<TResultView*>(widget());
}

// Made once per place, so that a screen reader meets the same cell every time it asks.
QAccessibleInterface* TResultViewAccessible::Cell(int row, int column) const {
    // Keyed by child index, so header cells and row cells share one map; an entry lives until this
    // interface is destroyed, even after its row goes away.
    const int index = ChildIndexOf(row, column, columnCount());
    auto found = cells_.constFind(index);
    if (found == cells_.constEnd())
        found = cells_.insert(index, QAccessible::registerAccessibleInterface(
                                         new TResultCellAccessible(View(), row, column)));
    return QAccessible::accessibleInterface(*found);
}
