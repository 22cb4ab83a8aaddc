// SPDX-License-Identifier: MIT
#pragma once
// The comparison of the ratings with one type in a line, as the window's result list and the page
// show it for the chosen type: "Гюго, ESFJ: совпадает 5 из 6 оцененных признаков; расходится:
// Интуиция (−2)". The Russian texts are the window's translation sources; the English is their
// finished translation, taken from tarvel_en.ts by the build.

#include "language.h"
#include "rating_text.h"

#include <array>
#include <string>
#include <string_view>

namespace tarvel {

// The translation context of the texts below.
inline constexpr char TypeSummaryContext[] = "ComparisonSummary";

// Every text below, "%1" and so on standing for what is filled in. At most fifteen traits are
// rated, and both languages give "one" a form of its own only at 1, so two counted texts cover
// every count without plural rules.
namespace type_summary_words {
inline constexpr std::string_view NoneRated = "%1: нет оцененных признаков";
inline constexpr std::string_view OneRated = "%1: совпадает %2 из %3 оцененного признака";
inline constexpr std::string_view ManyRated = "%1: совпадает %2 из %3 оцененных признаков";
inline constexpr std::string_view Contradicting = "%1; расходится: %2";
// A contradicting trait: the pole its rating leans to and the signed rating, "Интуиция (−2)".
inline constexpr std::string_view Contradiction = "%1 (%2)";
inline constexpr std::array<std::string_view, 5> All = {NoneRated, OneRated, ManyRated,
                                                        Contradicting, Contradiction};
} // namespace type_summary_words

// The type's name, how many of the rated traits lean to its poles, and the others by the pole
// they lean to; with nothing rated, "Гюго, ESFJ: нет оцененных признаков".
std::string TypeSummaryText(const RatingArray& ratings, int type, Language language);

} // namespace tarvel
