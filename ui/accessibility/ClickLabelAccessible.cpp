// SPDX-License-Identifier: MIT
#include "ClickLabelAccessible.h"

#include "ClickLabel.h"

// The role is Link; the name and the press come from the label itself, its text and its Click.
TClickLabelAccessible::TClickLabelAccessible(TClickLabel* label)
    : TPressableAccessible(label, QAccessible::Link) {}

QString TClickLabelAccessible::Caption() const {
    return Label()->text();
}

void TClickLabelAccessible::Press() {
    Label()->Click();
}

TClickLabel* TClickLabelAccessible::Label() const {
    return static_cast<TClickLabel*>(widget());
}
