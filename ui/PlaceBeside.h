// SPDX-License-Identifier: MIT
#pragma once
// Places a window that the user reads while working in another beside that one, so that it hides
// as little of it as the screen allows.

class QPoint;
class QRect;
class QSize;
class QWidget;

// Moves `shown`, not yet shown, beside `window` on the available area of the window's screen.
void PlaceBeside(QWidget& shown, const QWidget& window);
// The same for a frame of `frameMargins` around `shown`, where the window's own is not known yet.
void PlaceBeside(QWidget& shown, const QWidget& window, const QSize& frameMargins);

// Where the top-left corner of a frame of `size` goes beside the frame `window`: to its right when
// the area has room there, else to its left when it has room there, else against the area's edge
// on the roomier side. Level with the window's top, and on the area wherever it fits.
QPoint BesideTopLeft(const QRect& window, const QSize& size, const QRect& available);
