// SPDX-License-Identifier: MIT
#pragma once
// The comparison's summaries in words, in Russian or English, for the window and tarvel-estimate
// alike: how the raters stand on a trait ("большинство: 34 из 36 за Интуицию") and the type most of
// them lead with ("чаще всего: Гексли, ENFP — 52 из 60"). The Russian texts are the window's
// translation sources; the English is their finished translation, taken from tarvel_en.ts by the
// build.

#include "agreement_alpha.h"
#include "ratings_comparison.h"
#include "table_names.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tarvel {

// The translation context of the texts below.
inline constexpr char ComparisonWordsContext[] = "Comparison";

// Every text below, "%1" and so on standing for what is filled in.
namespace comparison_words {
inline constexpr std::string_view Unrated = "нет оценок";
inline constexpr std::string_view Unanimous = "все за %1";
inline constexpr std::string_view Partial = "%1 из %2 за %3, другие без оценки";
inline constexpr std::string_view Majority = "большинство: %1 из %2 за %3";
inline constexpr std::string_view Split = "расходятся: %1 против %2";
inline constexpr std::string_view MostLeadingOne = "чаще всего: %1 — %2 из %3";
inline constexpr std::string_view MostLeadingTied = "чаще всего: %1 — по %2 из %3";
inline constexpr std::string_view Alpha = "альфа Криппендорфа: %1 (оценщиков: %2, оценок: %3)";
inline constexpr std::string_view NoAlpha =
    "альфа Криппендорфа не определена: ни один признак не оценен дважды по-разному";
inline constexpr std::array<std::string_view, 9> All = {
    Unrated, Unanimous, Partial, Majority, Split, MostLeadingOne, MostLeadingTied, Alpha, NoAlpha};
} // namespace comparison_words

// A pole's name as it stands after "за" ("за Интуицию"); in English the name itself.
std::string PoleAfterFor(int trait, int pole, Language language);

// "все за Интроверсию", "3 из 5 за Статику, другие без оценки", "большинство: 34 из 36 за
// Интуицию", "расходятся: 18 против 16" (the left pole's count first), "нет оценок".
std::string AccordText(const TraitComparison& comparison, int trait, Language language);

// "чаще всего: Гексли, ENFP — 52 из 60"; tied types in type order, "Дюма, ISFP; Драйзер, ISFJ —
// по 20 из 60". Empty when there are no ratings.
std::string MostLeadingText(const RatingsComparison& comparison, int ratingCount,
                            Language language);

// "альфа Криппендорфа: 0,82 (оценщиков: 3, оценок: 40)", two decimals, or that it is undefined.
std::string AlphaText(const AgreementAlpha& alpha, Language language);

// The alpha with two decimals, a decimal comma in Russian: "0,82", "−0,25".
std::string AlphaFigure(double alpha, Language language);

} // namespace tarvel
