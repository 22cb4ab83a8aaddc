// SPDX-License-Identifier: MIT
#include "ResultCellAccessible.h"

#include "ResultView.h"

#include <QHeaderView>

namespace {

// The column whose cells name the type and carry the row's description.
constexpr int TypeColumn = 0;

} // namespace

// The view is guarded and the item fetched afresh on each call, so nothing here dangles once the
// view or its rows go away.
TResultCellAccessible::TResultCellAccessible(TResultView* view, int row, int column)
    : view_(view), row_(row), column_(column) {}

void* TResultCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool TResultCellAccessible::isValid() const {
    // Valid while the view lives, the column is within its count, and the place is the header or a
    // row that still exists.
    return view_ && column_ < view_->columnCount() && (IsHeader() || Item());
}

QWindow* TResultCellAccessible::window() const {
    return parent() ? parent()->window() : nullptr;
}

QAccessibleInterface* TResultCellAccessible::parent() const {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

// The comparison is the row's, said once: on its type cell only.
QString TResultCellAccessible::text(QAccessible::Text textType) const {
    if (!isValid())
        return {};
    const QTreeWidgetItem* item = IsHeader() ? view_->headerItem() : Item();
    if (textType == QAccessible::Name)
        return item->text(column_);
    // The description comes from the item's accessible-description data in that column; other
    // cells and the header give none.
    if (textType == QAccessible::Description && !IsHeader() && column_ == TypeColumn)
        return item->data(column_, Qt::AccessibleDescriptionRole).toString();
    return {};
}

QRect TResultCellAccessible::rect() const {
    if (!isValid())
        return {};
    // A header cell has no model index: its rectangle is built from the section's position and
    // size across the header's height.
    if (IsHeader()) {
        const QHeaderView* header = view_->header();
        const QRect section(header->sectionViewportPosition(column_), 0,
                            header->sectionSize(column_), header->height());
        return {header->mapToGlobal(section.topLeft()), section.size()};
    }
    const QRect inViewport = view_->visualRect(view_->model()->index(row_, column_));
    return {view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
}

QAccessible::Role TResultCellAccessible::role() const {
    return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
}

QAccessible::State TResultCellAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // Header cells report no flags: they can be neither selected nor focused.
    if (IsHeader())
        return state;
    const QModelIndex index = view_->model()->index(row_, column_);
    state.selectable = true;
    state.selected = isSelected();
    state.focusable = true;
    // Focused only when the view has focus and its current index is this very cell.
    state.focused = view_->hasFocus() && view_->currentIndex() == index;
    state.invisible = !view_->viewport()->rect().intersects(view_->visualRect(index));
    return state;
}

bool TResultCellAccessible::isSelected() const {
    const QTreeWidgetItem* item = IsHeader() ? nullptr : Item();
    return item && item->isSelected();
}

QList<QAccessibleInterface*> TResultCellAccessible::columnHeaderCells() const {
    // The table's first children are the header cells in column order, so child(column) is this
    // column's header; a header cell has none of its own.
    const QAccessibleInterface* list = parent();
    if (IsHeader() || !list)
        return {};
    return {list->child(column_)}; // the header row comes first
}

QTreeWidgetItem* TResultCellAccessible::Item() const {
    // Row -1 and rows past the end give no item.
    return view_ && row_ >= 0 ? view_->topLevelItem(row_) : nullptr;
}
