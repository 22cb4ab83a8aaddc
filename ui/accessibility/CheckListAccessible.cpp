// SPDX-License-Identifier: MIT
#include "CheckListAccessible.h"

#include "CheckItemAccessible.h"

#include <QListWidget>

TCheckListAccessible::TCheckListAccessible(QListWidget* list)
    : QAccessibleWidget(list, QAccessible::List) {}

// The items have no object whose end would free them.
TCheckListAccessible::~TCheckListAccessible() {
    for (QAccessible::Id id : std::as_const(items_))
        QAccessible::deleteAccessibleInterface(id);
}

void TCheckListAccessible::ReportMarkOf(QListWidget& list, int row) {
    // With no assistive client listening, building the event is skipped.
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // Only the checked flag is marked as changed; setChild makes the event concern the item at
    // that row, whose child index is its row.
    changed.checked = true;
    QAccessibleStateChangeEvent event(&list, changed);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

int TCheckListAccessible::childCount() const {
    return List()->count();
}

QAccessibleInterface* TCheckListAccessible::child(int index) const {
    return index >= 0 && index < childCount() ? Item(index) : nullptr;
}

// Item hands back one interface per row, so comparing pointers finds the child.
int TCheckListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index)
        if (this->child(index) == child)
            return index;
    return -1;
}

QAccessibleInterface* TCheckListAccessible::childAt(int x, int y) const {
    const QListWidget* list = List();
    // The screen point is mapped into the viewport, where the list places its items.
    QListWidgetItem* item = list->itemAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
    return item ? Item(list->row(item)) : nullptr;
}

QAccessibleInterface* TCheckListAccessible::focusChild() const {
    const QListWidget* list = List();
    // There is no focused child unless the list has focus and a current item.
    if (!list->hasFocus() || !list->currentItem())
        return nullptr;
    return Item(list->currentRow());
}

QListWidget* TCheckListAccessible::List() const {
    return static_cast<QListWidget*>(widget());
}

// Made once per row, so that a screen reader meets the same item every time it asks.
QAccessibleInterface* TCheckListAccessible::Item(int row) const {
    // Interfaces are kept by row, not by item: after rows are removed or moved, the interface of a
    // row speaks for whatever item now stands there, and one for a row past the end stays cached
    // but reports itself invalid.
    auto found = items_.constFind(row);
    if (found == items_.constEnd())
        found = items_.insert(
            row, QAccessible::registerAccessibleInterface(new TCheckItemAccessible(List(), row)));
    return QAccessible::accessibleInterface(*found);
}
