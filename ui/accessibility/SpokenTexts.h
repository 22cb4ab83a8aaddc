// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader says for the controls of the main window that show no words of their own:
// the names and values of the trait sliders, which their tooltips show too, the name of the
// result list and what a preset moved. All of that wording lives here.

#include <QString>

namespace spoken {

inline constexpr char PoleSeparator[] = " — ";
inline constexpr char NoRating[] = QT_TRANSLATE_NOOP("spoken", "нет оценки");
inline constexpr char RatingFormat[] = QT_TRANSLATE_NOOP(
    "spoken", "%1, уверенность %2 из %3"); // the leaning pole, the rating, its maximum
inline constexpr char ResultListName[] = QT_TRANSLATE_NOOP("spoken", "Вероятности типов");
inline constexpr char SlidersMoved[] =
    QT_TRANSLATE_NOOP("spoken", "Сдвинуто ползунков: %1"); // by a preset

// One of the texts above in the user's language.
QString Translated(const char* text);

// A slider's name from the poles at its two ends: "Экстраверсия — Интроверсия".
QString PolePair(const QString& leftPole, const QString& rightPole);

// A slider's position in words, with the farthest position on its side: "Интроверсия, уверенность
// 2 из 4" at +2 of ±4, "Экстраверсия, уверенность 2 из 4" at −2, "нет оценки" at 0.
QString Rating(int position, int maxPosition, const QString& leftPole, const QString& rightPole);

} // namespace spoken
