// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a menu button: a push button named by its caption that says it
// opens a pop-up, and whose press action clicks it as the mouse does, so that the menu opens.
// (Qt's own button interface says so only of a button given its menu by QPushButton::setMenu.)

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
