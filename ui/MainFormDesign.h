// SPDX-License-Identifier: MIT
#pragma once
// The main window as designed: its client size, the place of every control in client pixels
// (left, top, width, height), the captions, the grey of the about panel's credits, the groups of
// the type menu and the geometry of the trait rows on Panel1.

#include <QRect>
#include <QSize>

namespace MainFormDesign {

inline constexpr QSize ClientSize{716, 439};

inline constexpr QRect BtnCalcPlace{588, 412, 60, 25};
inline constexpr QRect Panel1Place{0, 0, 450, 439};
inline constexpr QRect BtnResetPlace{456, 412, 60, 25};
inline constexpr QRect BtnExitPlace{654, 412, 60, 25};
inline constexpr QRect ListViewPlace{456, 84, 260, 257};
inline constexpr QRect Panel2Place{456, 2, 260, 77};
inline constexpr QRect BtnSelectPlace{522, 412, 60, 25};
inline constexpr QRect CBAutoPlace{456, 370, 260, 17};
inline constexpr QRect Panel3Place{456, 346, 260, 21};
inline constexpr QRect CBLightPlace{456, 388, 260, 17};

// The about panel's labels, placed in Panel2.
inline constexpr QRect Label2Place{12, 6, 235, 13};
inline constexpr QRect Label1Place{14, 24, 231, 31};
inline constexpr QRect Label3Place{8, 56, 241, 13};

inline constexpr char BtnCalcCaption[] = QT_TRANSLATE_NOOP("TMainForm", "Расчет");
inline constexpr char BtnResetCaption[] = QT_TRANSLATE_NOOP("TMainForm", "Сброс");
inline constexpr char BtnExitCaption[] = QT_TRANSLATE_NOOP("TMainForm", "Выход");
inline constexpr char BtnSelectCaption[] = QT_TRANSLATE_NOOP("TMainForm", "Выбор");
inline constexpr char CBAutoCaption[] = QT_TRANSLATE_NOOP("TMainForm", "Автоматический расчет");
inline constexpr char CBLightCaption[] =
    QT_TRANSLATE_NOOP("TMainForm", "Подсвечивать степень уверенности ");

// The credits are grey, 128 of the 239 steps from the black text to the grey window of the light
// palette: that share of the way from any palette's window text to its window.
inline constexpr double CreditsShare = 128.0 / 239.0;

// PopupMenu1: "Комбинации ...", a separator, then the types in groups of four, with a separator
// between groups.
inline constexpr char N1Caption[] = QT_TRANSLATE_NOOP("TMainForm", "Комбинации ...");
inline constexpr int TypeMenuGroupSize = 4;

// ListView: the type's name takes what the percentage leaves of the width.
inline constexpr int TypeColumn = 0;
inline constexpr int PercentColumn = 1;
inline constexpr char TypeColumnCaption[] = QT_TRANSLATE_NOOP("TMainForm", "Тип");
inline constexpr char PercentColumnCaption[] = QT_TRANSLATE_NOOP("TMainForm", "Вероятность");
inline constexpr int PercentColumnWidth = 80;

// Trait row i stands RowPitch * i below row 0: the slider between its two pole labels, the right
// one two pixels lower than the left one.
inline constexpr int RowPitch = 28;
inline constexpr int SliderLeft = 150;
inline constexpr int SliderTop = 10;
inline constexpr int SliderWidth = 150;
inline constexpr int SliderHeight = 28;
inline constexpr int SliderStep = 1; // one position per tick, key and click
inline constexpr int LeftPoleRight = SliderLeft;
inline constexpr int LeftPoleTop = 18;
inline constexpr int RightPoleLeft = SliderLeft + SliderWidth;
inline constexpr int RightPoleTop = 20;

} // namespace MainFormDesign
