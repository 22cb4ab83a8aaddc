// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt's button interface says that a button opens a pop-up only of one given its menu
// by QPushButton::setMenu (see MenuButton.h). A menu button reaches a screen reader as a push
// button named by its caption that says it opens a pop-up, and whose press action clicks it as the
// mouse does, so that the menu opens.

#include "PressableAccessible.h"

class TMenuButton;

class TMenuButtonAccessible : public TPressableAccessible {
public:
    explicit TMenuButtonAccessible(TMenuButton* button);

    QAccessible::State state() const override;

protected:
    QString Caption() const override;
    void Press() override;

private:
    TMenuButton* Button() const;
};
