// SPDX-License-Identifier: MIT
#include "CheckListAccessible.h"

#include "CheckItemAccessible.h"
#include "CheckList.h"

#include <QHeaderView>

TCheckListAccessible::TCheckListAccessible(TCheckList* list)
    : QAccessibleWidget(list, QAccessible::List) {}

// The items have no object whose end would free them.
TCheckListAccessible::~TCheckListAccessible() {
    for (QAccessible::Id id : std::as_const(items_))
        QAccessible::deleteAccessibleInterface(id);
}

int TCheckListAccessible::childCount() const {
    return ChildIndexOf(List()->topLevelItemCount());
}

QAccessibleInterface* TCheckListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (index < HeaderEntries)
        return QAccessible::queryAccessibleInterface(List()->header());
    return Item(index - HeaderEntries);
}

int TCheckListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index)
        if (this->child(index) == child)
            return index;
    return -1;
}

QAccessibleInterface* TCheckListAccessible::childAt(int x, int y) const {
    const TCheckList* list = List();
    QTreeWidgetItem* item = list->itemAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
    return item ? Item(list->indexOfTopLevelItem(item)) : nullptr;
}

QAccessibleInterface* TCheckListAccessible::focusChild() const {
    const TCheckList* list = List();
    if (!list->hasFocus() || !list->currentItem())
        return nullptr;
    return Item(list->indexOfTopLevelItem(list->currentItem()));
}

TCheckList* TCheckListAccessible::List() const {
    return static_cast<TCheckList*>(widget());
}

// Made once per row, so that a screen reader meets the same item every time it asks.
QAccessibleInterface* TCheckListAccessible::Item(int row) const {
    auto found = items_.constFind(row);
    if (found == items_.constEnd())
        found = items_.insert(
            row, QAccessible::registerAccessibleInterface(new TCheckItemAccessible(List(), row)));
    return QAccessible::accessibleInterface(*found);
}
