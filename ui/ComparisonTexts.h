// SPDX-License-Identifier: MIT
#pragma once
// The words of the ratings comparison: a rating as a signed number, how the raters agree on a
// trait ("все за Интроверсию", "расходятся: …"), listed types with their percentages, the common
// answer. All of them in the window's language.

#include "ratings_comparison.h"

#include <QString>

#include <span>

namespace compared {

// The headers the tables and the copied table share.
QString TraitHeader();    // "Признак"
QString AccordHeader();   // "Согласие"
QString LeadingHeader();  // "Ведущий тип"
QString TopThreeHeader(); // "Три самых вероятных"
QString CommonHeader();   // "Общий ответ"

// "+2", "−3" (a minus sign, not a hyphen), "0".
QString SignedRating(int rating);

// A pole's name as it stands after "за" ("за Интроверсию", "за Мышление").
QString PoleAfterFor(int trait, int pole);

// The accord of the raters on a trait, in words.
QString Accord(const tarvel::TraitComparison& comparison, int trait);

// What a screen reader hears besides the cells of a disputed trait's row.
QString DisputedDescription();

// One line per type, "Дюма, ISFP: 38%"; `separator` between them.
QString ListedTypes(std::span<const tarvel::ListedType> types, const QString& separator);

// The same, but more than MaxNamedTies types at one percentage in one line, "16 типов по 6%", as
// a cell shows them.
inline constexpr int MaxNamedTies = 4;
QString ListedTypesInBrief(std::span<const tarvel::ListedType> types, const QString& separator);

// The types' names, `separator` between them, or "нет" for none.
QString CommonTypes(std::span<const int> types, const QString& separator);

// "Общий ответ: Дюма, ISFP; Драйзер, ISFJ", or that there is none.
QString CommonAnswer(std::span<const int> types, int ratingCount);

} // namespace compared
