// SPDX-License-Identifier: MIT
#pragma once
// A push button that shows the arrow of a button with a menu, while opening the menu stays with
// the handler of its click. (QPushButton::setMenu would open the menu itself, modally and on the
// press.)

#include <QPushButton>

class TMenuButton : public QPushButton {
    Q_OBJECT

public:
    explicit TMenuButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
