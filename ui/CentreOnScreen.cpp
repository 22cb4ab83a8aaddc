// SPDX-License-Identifier: MIT
#include "CentreOnScreen.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget& window) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
}
