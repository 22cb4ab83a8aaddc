// SPDX-License-Identifier: MIT
#pragma once
// The words of the ratings comparison: a rating as a signed number, how the raters agree on a
// trait ("все за Интроверсию", "расходятся: …"), listed types with their percentages, the common
// answer. All of them in the window's language.

#include "ratings_comparison.h"

#include <QString>
#include <QStringList>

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

// The accord of the raters on a trait, in words: "большинство: 34 из 36 за Интуицию".
QString Accord(const tarvel::TraitComparison& comparison, int trait);

// The types most ratings lead with: "чаще всего: Гексли, ENFP — 52 из 60".
QString MostLeading(const tarvel::RatingsComparison& comparison, int ratingCount);

// What a screen reader hears besides the cells of a disputed trait's row.
QString DisputedDescription();

// One line per type, "Дюма, ISFP: 38%"; `separator` between them.
QString ListedTypes(std::span<const tarvel::ListedType> types, const QString& separator);

// The same as a cell shows them, by code, "ISFP: 38%", and more than MaxNamedTies types at one
// percentage in one line, "16 типов по 6%".
inline constexpr int MaxNamedTies = 4;
QString ListedTypesInBrief(std::span<const tarvel::ListedType> types, const QString& separator);
// The widest lines such a cell can hold, for the width of the raters' columns.
QStringList BriefWidestCells();

// How many raters lean each way on a trait and the leading pole's share: "слева 34, справа 2, без
// оценки 24; у ведущего полюса 94%".
QString AccordCounts(const tarvel::TraitComparison& comparison);

// How many raters lead with each type, most first, one a line: "Гексли, ENFP ведет у 52"; the
// types none leads with left out.
QString LeadingCounts(const tarvel::RatingsComparison& comparison);

// The types' names, `separator` between them, or "нет" for none.
QString CommonTypes(std::span<const int> types, const QString& separator);

// "Общий ответ: Дюма, ISFP; Драйзер, ISFJ", or that there is none.
QString CommonAnswer(std::span<const int> types, int ratingCount);

} // namespace compared
