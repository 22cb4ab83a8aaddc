// SPDX-License-Identifier: MIT
#include "CheckItemAccessible.h"

#include <QKeySequence>
#include <QListWidget>

// The list is held by a guarding pointer and the item is fetched by row on each call, so once the
// list or its row is gone the interface simply turns invalid.
TCheckItemAccessible::TCheckItemAccessible(QListWidget* list, int row) : list_(list), row_(row) {}

void* TCheckItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool TCheckItemAccessible::isValid() const {
    return Item() != nullptr;
}

// An item has no object of its own; the list's interface frees this one when it is destroyed.
QObject* TCheckItemAccessible::object() const {
    return nullptr;
}

QWindow* TCheckItemAccessible::window() const {
    return parent() ? parent()->window() : nullptr;
}

QAccessibleInterface* TCheckItemAccessible::parent() const {
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
}

QAccessibleInterface* TCheckItemAccessible::child(int) const {
    return nullptr;
}

int TCheckItemAccessible::childCount() const {
    return 0;
}

int TCheckItemAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* TCheckItemAccessible::childAt(int, int) const {
    return nullptr;
}

QString TCheckItemAccessible::text(QAccessible::Text textType) const {
    const QListWidgetItem* item = Item();
    // Only the name is given, the item's text; every other text is empty, and setText changes
    // nothing.
    return item && textType == QAccessible::Name ? item->text() : QString();
}

void TCheckItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect TCheckItemAccessible::rect() const {
    const QListWidgetItem* item = Item();
    if (!item)
        return {};
    // The item's rectangle is in viewport coordinates; a screen reader expects screen coordinates,
    // so its top left is mapped to global.
    const QRect inViewport = list_->visualItemRect(item);
    return {list_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size()};
}

// Qt's bridge to AT-SPI drops the checkable state of a list item, so a screen reader would never
// say that the item can be ticked; a check box is announced with its state.
QAccessible::Role TCheckItemAccessible::role() const {
    return QAccessible::CheckBox;
}

QAccessible::State TCheckItemAccessible::state() const {
    QAccessible::State state;
    const QListWidgetItem* item = Item();
    // Once the list is gone or the row lies beyond its last item, only the invalid flag is
    // reported.
    if (!item) {
        state.invalid = true;
        return state;
    }
    state.checkable = true;
    state.checked = item->checkState() == Qt::Checked;
    state.selectable = true;
    state.selected = item->isSelected();
    state.focusable = true;
    // Focused only while the list itself has focus and this item is its current one; invisible
    // when scrolled out of the viewport.
    state.focused = list_->hasFocus() && list_->currentItem() == item;
    state.invisible = !list_->viewport()->rect().intersects(list_->visualItemRect(item));
    return state;
}

QStringList TCheckItemAccessible::actionNames() const {
    return {toggleAction()};
}

void TCheckItemAccessible::doAction(const QString& actionName) {
    // Toggling flips the check state; a partly checked item becomes checked.
    if (QListWidgetItem* item = Item(); item && actionName == toggleAction())
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Space ticks the current item, as the action does.
QStringList TCheckItemAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName != toggleAction())
        return {};
    // The key is named in the platform's own wording.
    return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
}

QListWidgetItem* TCheckItemAccessible::Item() const {
    return list_ ? list_->item(row_) : nullptr;
}
