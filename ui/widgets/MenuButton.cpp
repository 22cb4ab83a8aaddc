// SPDX-License-Identifier: MIT
#include "MenuButton.h"

#include "AccessibleFactory.h"
#include "MenuButtonAccessible.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TMenuButton::TMenuButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    InstallAccessibleFactory<TMenuButton, TMenuButtonAccessible>();
}

// The style draws the arrow, and keeps the caption clear of it, for a button that has a menu.
void TMenuButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.features |= QStyleOptionButton::HasMenu;
    painter.drawControl(QStyle::CE_PushButton, option);
}
