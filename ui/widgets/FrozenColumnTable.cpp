// SPDX-License-Identifier: MIT
#include "FrozenColumnTable.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTableView>

namespace {

// A header of one line of titles, elided where they run long. Qt's own measures up to two
// hundred titles for its height each time a column is added or retitled, a cost that grows
// with the columns; one title gives the height of them all.
class TTitleLineHeader : public QHeaderView {
public:
    explicit TTitleLineHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    QSize sizeHint() const override {
        return count() > 0 ? sectionSizeFromContents(0) : QHeaderView::sizeHint();
    }
};

} // namespace

class TFrozenColumnTable::TFrozenView : public QTableView {
public:
    using QTableView::executeDelayedItemsLayout;
    using QTableView::QTableView;
};

TFrozenColumnTable::TFrozenColumnTable(QWidget* parent)
    : QTableWidget(parent), frozen_(new TFrozenView(this)) {
    setHorizontalHeader(new TTitleLineHeader(this));
    frozen_->setHorizontalHeader(new TTitleLineHeader(frozen_));
    frozen_->setObjectName("FrozenColumn");
    frozen_->setModel(model());
    frozen_->setSelectionModel(selectionModel());
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(ScrollPerPixel);
    frozen_->setWordWrap(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->stackUnder(frozen_);
    horizontalHeader()->stackUnder(frozen_); // made after it, so that it would cover its title

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (column == 0) {
                    frozen_->setColumnWidth(0, width);
                    PlaceFrozenView();
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { frozen_->setRowHeight(row, height); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);
    // Hidden silently: the frozen view would take a column hidden for one resized, and lay out
    // and repaint all it shows once more after the next paint.
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                const QSignalBlocker quiet(frozen_->horizontalHeader());
                for (int column = first; column <= last; ++column)
                    frozen_->setColumnHidden(column, column != 0);
            });
}

QTableView* TFrozenColumnTable::FrozenView() const {
    return frozen_;
}

void TFrozenColumnTable::LayOutNow() {
    executeDelayedItemsLayout();
    frozen_->executeDelayedItemsLayout();
}

// The first column's cells lie under the frozen view, which paints them.
void TFrozenColumnTable::paintEvent(QPaintEvent* event) {
    QRegion uncovered = event->region();
    if (frozen_->isVisible())
        uncovered -= frozen_->geometry().translated(-viewport()->pos());
    QPaintEvent uncoveredPaint(uncovered);
    QTableWidget::paintEvent(&uncoveredPaint);
}

void TFrozenColumnTable::PlaceFrozenView() {
    frozen_->setVisible(columnCount() > 0);
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                         viewport()->height() + horizontalHeader()->height());
}

void TFrozenColumnTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    PlaceFrozenView();
}

void TFrozenColumnTable::updateGeometries() {
    QTableWidget::updateGeometries();
    PlaceFrozenView();
}

// A cell moved to from the right that lies under the frozen column is scrolled out from under it.
QModelIndex TFrozenColumnTable::moveCursor(CursorAction cursorAction,
                                           Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableWidget::moveCursor(cursorAction, modifiers);
    if (cursorAction == MoveLeft && current.column() > 0 &&
        visualRect(current).topLeft().x() < frozen_->columnWidth(0)) {
        const int newValue = horizontalScrollBar()->value() + visualRect(current).topLeft().x() -
                             frozen_->columnWidth(0);
        horizontalScrollBar()->setValue(newValue);
    }
    return current;
}

// The first column is always in view; scrolling to it would hide the others for nothing.
void TFrozenColumnTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.column() > 0)
        QTableWidget::scrollTo(index, hint);
}
