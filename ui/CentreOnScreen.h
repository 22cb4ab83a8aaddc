// SPDX-License-Identifier: MIT
#pragma once
// Places a window at the centre of the available area of its screen.

class QWidget;

void CentreOnScreen(QWidget& window);
