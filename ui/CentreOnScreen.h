// SPDX-License-Identifier: MIT
#pragma once
// Places a window at the centre of the available area of its screen.

class QPoint;
class QRect;
class QWidget;

void CentreOnScreen(QWidget& window);

// Where the top-left corner of `frame` goes to centre it on `available`: the whole frame stays on
// the area when it fits, and otherwise its top-left corner, where the title bar and the first
// controls are, stays visible.
QPoint CentredTopLeft(const QRect& frame, const QRect& available);
