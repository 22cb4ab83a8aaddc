// SPDX-License-Identifier: MIT
#include "MenuButtonAccessible.h"

#include "MenuButton.h"

#include <QRegularExpression>

TMenuButtonAccessible::TMenuButtonAccessible(TMenuButton* button)
    : TPressableAccessible(button, QAccessible::Button) {}

QAccessible::State TMenuButtonAccessible::state() const {
    QAccessible::State state = TPressableAccessible::state();
    // The pop-up flag is set on every call; pressed follows the button being held down, and the
    // default flag its being the default button.
    state.hasPopup = true;
    state.pressed = Button()->isDown();
    state.defaultButton = Button()->isDefault();
    return state;
}

// The caption is said without the ampersand that marks its mnemonic ("&&" stands for one).
QString TMenuButtonAccessible::Caption() const {
    // Each ampersand is dropped and the character after it kept: "&Open" reads "Open", "A&&B"
    // reads "A&B".
    return Button()->text().replace(QRegularExpression(QStringLiteral("&(.)")),
                                    QStringLiteral("\\1"));
}

void TMenuButtonAccessible::Press() {
    // animateClick finishes the click later from the event loop, so the action returns without
    // waiting for the menu.
    Button()->animateClick();
}

TMenuButton* TMenuButtonAccessible::Button() const {
    return static_cast<TMenuButton*>(widget());
}
