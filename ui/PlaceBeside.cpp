// SPDX-License-Identifier: MIT
#include "PlaceBeside.h"

#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>

void PlaceBeside(QWidget& shown, const QWidget& window) {
    // The frame `shown` will get is not known before it is shown; the window's is the best guess.
    PlaceBeside(shown, window, window.frameGeometry().size() - window.geometry().size());
}

// The frame margins are added to the client size, so the position is worked out for the whole
// framed window.
void PlaceBeside(QWidget& shown, const QWidget& window, const QSize& frameMargins) {
    shown.move(BesideTopLeft(window.frameGeometry(), shown.size() + frameMargins,
                             window.screen()->availableGeometry()));
}

// QRect::right() is left + width − 1, hence the +1. Example: window 100..899, area 0..1199, size
// 600: roomLeft 100, roomRight 300, neither fits; the right is roomier, so left = min(900, 600) =
// 600, against the area's right edge.
QPoint BesideTopLeft(const QRect& window, const QSize& size, const QRect& available) {
    const int roomLeft = window.left() - available.left();
    const int roomRight = available.right() - window.right();
    const bool toTheRight =
        roomRight >= size.width() || (roomLeft < size.width() && roomRight >= roomLeft);
    const int left = toTheRight ? std::min(window.right() + 1, available.right() + 1 - size.width())
                                : window.left() - size.width();
    const int top = std::min(window.top(), available.bottom() + 1 - size.height());
    // When the frame is larger than the area, the left and top edges win, keeping the title bar on
    // screen.
    return {std::max(left, available.left()), std::max(top, available.top())};
}
