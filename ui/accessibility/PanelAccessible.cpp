// SPDX-License-Identifier: MIT
#include "PanelAccessible.h"

#include "Panel.h"

TPanelAccessible::TPanelAccessible(TPanel* panel) : QAccessibleWidget(panel) {}

QAccessible::Role TPanelAccessible::role() const {
    // The caption is trimmed first, so one of spaces alone counts as blank and leaves the panel a
    // plain pane.
    return SpokenCaption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
}

// An accessible name given to the panel outranks its caption.
QString TPanelAccessible::text(QAccessible::Text textType) const {
    if (textType == QAccessible::Name && widget()->accessibleName().isEmpty())
        return SpokenCaption();
    // Other texts, and the name when one is set, come from the base class.
    return QAccessibleWidget::text(textType);
}

QString TPanelAccessible::SpokenCaption() const {
    return static_cast<const TPanel*>(widget())->text().trimmed();
}
