// SPDX-License-Identifier: MIT
#pragma once
// What the program says about itself: its title, the credits of the about panel and the address
// that the panel shows and its link opens, kept together so that text and target cannot drift.

#include <QtGlobal>

namespace about {

inline constexpr char ProgramTitle[] = QT_TRANSLATE_NOOP("TMainForm", "Тарвель");
inline constexpr char Credits[] =
    QT_TRANSLATE_NOOP("TMainForm", "Оценка типа по признакам Рейнина\n"
                                   "© Разработчики программы «Тарвель»");
inline constexpr char Address[] =
    QT_TRANSLATE_NOOP("TMainForm", "https://ru.wikipedia.org/wiki/Соционика");

} // namespace about
