// SPDX-License-Identifier: MIT
#include "ClickLabelAccessible.h"

#include "ClickLabel.h"

TClickLabelAccessible::TClickLabelAccessible(TClickLabel* label)
    : QAccessibleWidget(label, QAccessible::Link) {}

// An accessible name given to the label outranks its text.
QString TClickLabelAccessible::text(QAccessible::Text textType) const {
    if (textType == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Label()->text();
    return QAccessibleWidget::text(textType);
}

QStringList TClickLabelAccessible::actionNames() const {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void TClickLabelAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction())
        Label()->Click();
    else
        QAccessibleWidget::doAction(actionName);
}

TClickLabel* TClickLabelAccessible::Label() const {
    return static_cast<TClickLabel*>(widget());
}
