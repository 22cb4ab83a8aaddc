// SPDX-License-Identifier: MIT
#pragma once
// What the program says about itself: its title, the credits of the about panel and the address
// that the panel shows and its link opens, kept together so that text and target cannot drift.

namespace about {

inline constexpr char ProgramTitle[] = "Тарвель";
inline constexpr char Credits[] = "Оценка типа по признакам Рейнина\n"
                                  "© Разработчики программы «Тарвель»";
inline constexpr char Address[] = "https://ru.wikipedia.org/wiki/Соционика";

} // namespace about
