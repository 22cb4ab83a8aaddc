// SPDX-License-Identifier: MIT
#include "ResultView.h"

#include "AccessibleFactory.h"
#include "ResultViewAccessible.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QTimer>

TResultView::TResultView(QWidget* parent) : QTreeWidget(parent) {
    InstallAccessibleFactory<TResultView, TResultViewAccessible>();
}

void TResultView::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    // NoUpdate makes the first row current without selecting it, and only when there is no current
    // index and at least one row.
    if (!currentIndex().isValid() && topLevelItemCount() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    // The zero-delay timer runs the call from the event loop, after this event has returned.
    QTimer::singleShot(0, this, &TResultView::TellCurrentRow);
}

void TResultView::TellCurrentRow() {
    const QModelIndex current = currentIndex();
    // By then the focus may have moved on or the rows gone; either case tells nothing.
    if (!hasFocus() || !current.isValid())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(
        TResultViewAccessible::ChildIndexOf(current.row(), current.column(), columnCount()));
    QAccessible::updateAccessibility(&focus);
}
