// SPDX-License-Identifier: MIT
#pragma once
// The font the forms are designed in: "MS Sans Serif" at 8 points where it is installed, else the
// platform's regular sans-serif at the same size, so the designed places still fit the texts.

#include <QFont>

inline constexpr char DesignFontFamily[] = "MS Sans Serif";
inline constexpr int DesignFontPointSize = 8;

QFont DesignFont();
