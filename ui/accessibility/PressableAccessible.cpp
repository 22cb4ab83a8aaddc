// SPDX-License-Identifier: MIT
#include "PressableAccessible.h"

#include <QWidget>

TPressableAccessible::TPressableAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString TPressableAccessible::text(QAccessible::Text textType) const {
    // An accessible name set on the widget wins; only without one does the caption stand in.
    if (textType == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Caption();
    return QAccessibleWidget::text(textType);
}

QStringList TPressableAccessible::actionNames() const {
    // The press comes first, which makes it the default action, ahead of whatever the base class
    // offers.
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void TPressableAccessible::doAction(const QString& actionName) {
    // Any other action is passed on to the base class.
    if (actionName == pressAction())
        Press();
    else
        QAccessibleWidget::doAction(actionName);
}
