// SPDX-License-Identifier: MIT
#pragma once
// Kept because QPushButton::setMenu opens the menu modally, so a screen reader's press on the
// button would not return until the menu closed. A push button that shows the arrow of a button
// with a menu, while opening the menu stays with the handler of its click.

#include <QPushButton>

class TMenuButton : public QPushButton {
    Q_OBJECT

public:
    explicit TMenuButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
