// SPDX-License-Identifier: MIT
#include "MenuButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// The style draws the arrow, and keeps the caption clear of it, for a button that has a menu.
void TMenuButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.features |= QStyleOptionButton::HasMenu;
    painter.drawControl(QStyle::CE_PushButton, option);
}
