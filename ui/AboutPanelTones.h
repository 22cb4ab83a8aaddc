// SPDX-License-Identifier: MIT
#pragma once
// The inks of the about panel's credits and link, taken from the palette: the credits a grey
// between the window text and the window, the link in the link colour. Where the window is darker
// than its text, as in a dark theme, both keep the contrast a text needs, closing in on the
// window text as far as that takes; a light palette shows the designed grey as it is.

#include <QColor>
#include <QPalette>

QColor CreditsTone(const QPalette& palette);
QColor LinkTone(const QPalette& palette);
