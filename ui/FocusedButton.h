// SPDX-License-Identifier: MIT
#pragma once
// Enter and the keypad's Enter press the button that has the focus, in the main window as in the
// combination dialog, neither of which has a default button. The windows call this with the key
// presses their focused control leaves unused.

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

// Whether the key was Enter on a focused button, which is then pressed.
inline bool PressFocusedButton(const QWidget& window, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    auto* button = qobject_cast<QPushButton*>(window.focusWidget());
    if (!button)
        return false;
    button->click();
    return true;
}
