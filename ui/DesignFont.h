// SPDX-License-Identifier: MIT
#pragma once
// The font the forms are designed in: "MS Sans Serif" at 8 points, or on Windows its TrueType
// successor "Microsoft Sans Serif", which has the same metrics at that size; where that family is
// not installed, the platform's regular sans-serif at the same size, so the designed places still
// fit the texts.

#include <QFont>

#ifdef Q_OS_WIN
// Windows' "MS Sans Serif" is a bitmap face, which cannot scale to 150% or 200%.
inline constexpr char DesignFontFamily[] = "Microsoft Sans Serif";
#else
inline constexpr char DesignFontFamily[] = "MS Sans Serif";
#endif
inline constexpr int DesignFontPointSize = 8;

QFont DesignFont();
