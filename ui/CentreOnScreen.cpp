// SPDX-License-Identifier: MIT
#include "CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void CentreOnScreen(QWidget& window) {
    window.move(CentredTopLeft(window.frameGeometry(), window.screen()->availableGeometry()));
}

QPoint CentredTopLeft(const QRect& frame, const QRect& available) {
    QRect centred = frame;
    centred.moveCenter(available.center());
    // For example, a frame 800 high on an available area from 0 to 599 is centred at top −100; it
    // is then clamped to 0, so only the bottom overflows.
    const int left = std::max(available.left(), centred.left());
    const int top = std::max(available.top(), centred.top());
    return {left, top};
}
