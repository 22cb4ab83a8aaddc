// SPDX-License-Identifier: MIT
#include "CachedRowsTree.h"

#include "CachedTextDelegate.h"
#include "PaintedCopy.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>

namespace {

// The rows of many steps back and forth, in some 4 MB; past them the copies are made anew.
constexpr qsizetype MaxPaintedRows = 256;

// What a cell may carry beyond its text, alignment and bar, which the look does not hold.
constexpr int UnkeptRoles[] = {Qt::DecorationRole, Qt::FontRole, Qt::BackgroundRole,
                               Qt::ForegroundRole, Qt::CheckStateRole};

} // namespace

void TCachedRowsTree::changeEvent(QEvent* event) {
    QTreeWidget::changeEvent(event);
    // A new style can change a row's pixels without changing its look, so every kept painting is
    // dropped.
    if (event->type() == QEvent::StyleChange)
        painted_.clear();
}

void TCachedRowsTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    std::optional<RowLook> look = LookOf(option, index);
    const std::optional<ImagePlace> place =
        look ? WholeOnImage(*painter, option.rect) : std::nullopt;
    // Rows with no look, or none that lies whole on an image, are drawn as usual and kept nowhere.
    if (!place) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    // The image's DPI and format join the key only here, since the same row on another kind of
    // image may have other pixels.
    look->dpi = place->image->logicalDpiY();
    look->format = int(place->image->format());
    const auto found = painted_.constFind(*look);
    if (found != painted_.cend()) {
        DrawCopy(*painter, option.rect.topLeft(), *found);
        return;
    }
    QTreeWidget::drawRow(painter, option, index);
    // At MaxPaintedRows the whole store is emptied rather than one entry evicted, so it never
    // holds more than that many rows.
    if (painted_.size() >= MaxPaintedRows)
        painted_.clear();
    // The copy is cut from the image right after the usual drawing, from the row's own place on
    // it.
    painted_.insert(*look, place->image->copy(place->rect));
}

std::optional<TCachedRowsTree::RowLook> TCachedRowsTree::LookOf(const QStyleOptionViewItem& option,
                                                                const QModelIndex& index) const {
    // Hover, unkept states, a palette that is not solid, or a spanned first column may show more
    // than the look holds.
    if (option.state & UnkeptStates || viewport()->underMouse() ||
        !SolidIn(option.palette, GroupOf(option.state)) ||
        isFirstColumnSpanned(index.row(), index.parent()))
        return std::nullopt;
    const QModelIndex current = currentIndex();
    // Rows are compared by row and parent, not column, so any cell of the current row marks the
    // whole row as drawn as usual.
    if ((hasFocus() || viewport()->hasFocus()) && current.row() == index.row() &&
        current.parent() == index.parent())
        return std::nullopt;

    // A top-level row without root decoration has no branch lines to show where it stands.
    const bool branched = rootIsDecorated() || index.parent().isValid();
    RowLook look{{},
                 int(branched ? option.state : option.state & ~BranchStates),
                 int(option.features),
                 option.rect.size(),
                 int(option.direction),
                 option.palette.cacheKey(),
                 option.font,
                 0,
                 0};
    const QItemSelectionModel* selection = selectionModel();
    const int columns = header()->count();
    // Every column adds a cell, hidden ones included with width 0, so showing or hiding a column
    // changes the key. One cell with an unkept role sends the whole row to the usual drawing.
    for (int column = 0; column < columns; ++column) {
        const QModelIndex cell = index.siblingAtColumn(column);
        for (const int role : UnkeptRoles) {
            if (cell.data(role).isValid())
                return std::nullopt;
        }
        const QVariant barPercent = cell.data(TCachedTextDelegate::BarPercentRole);
        look.cells.append({cell.data(Qt::DisplayRole).toString(),
                           cell.data(Qt::TextAlignmentRole).toInt(),
                           barPercent.isValid() ? barPercent.toInt() : -1,
                           selection && selection->isSelected(cell), columnViewportPosition(column),
                           isColumnHidden(column) ? 0 : columnWidth(column)});
    }
    return look;
}
