// SPDX-License-Identifier: MIT
// The comparison's summaries in words, in both languages: each degree of accord and the type most
// raters lead with, ties named.

#include "comparison_words.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvel {
namespace {

// Ratings of trait 1 (Интуиция / Сенсорика): `left` at -2, `right` at +3, `unrated` at 0.
std::vector<RatingArray> Panel(int left, int right, int unrated) {
    // Raters are added in order: left, right, then unrated. Every rating array is zero except
    // index 1, so only trait 1 carries a rating.
    std::vector<RatingArray> ratings;
    const auto add = [&](int count, int rating) {
        for (int index = 0; index < count; ++index) {
            RatingArray one{};
            one[1] = rating;
            ratings.push_back(one);
        }
    };
    add(left, -2);
    add(right, 3);
    add(unrated, 0);
    return ratings;
}

struct AccordWordsCase {
    const char* name;
    int left, right, unrated;
    const char* russian;
    const char* english;
};

class AccordWordsTest : public testing::TestWithParam<AccordWordsCase> {};

TEST_P(AccordWordsTest, SaysTheDegreeInBothLanguages) {
    const AccordWordsCase& words = GetParam();
    // The trait index given to CompareTrait is given again to AccordText, which needs it to name
    // the trait's two poles.
    const TraitComparison trait = CompareTrait(Panel(words.left, words.right, words.unrated), 1);
    EXPECT_EQ(AccordText(trait, 1, Language::Russian), words.russian);
    EXPECT_EQ(AccordText(trait, 1, Language::English), words.english);
}

// The counts show which raters are counted: 34 of 36 leaves out the 24 unrated raters, yet 2 of 3
// counts the unrated one when everyone who rated agrees. 18 against 16 is called split, while 3 of
// 4 and 34 of 36 are called majorities.
INSTANTIATE_TEST_SUITE_P(
    Degrees, AccordWordsTest,
    testing::Values(
        AccordWordsCase{"unrated", 0, 0, 3, "нет оценок", "not rated"},
        AccordWordsCase{"unanimous", 0, 4, 0, "все за Сенсорику", "all lean to Sensing"},
        AccordWordsCase{"unanimous_among_those_who_rate", 2, 0, 1,
                        "2 из 3 за Интуицию, другие без оценки",
                        "2 of 3 for Intuition, the others not rated"},
        AccordWordsCase{"clear_majority", 34, 2, 24, "большинство: 34 из 36 за Интуицию",
                        "majority: 34 of 36 lean to Intuition"},
        AccordWordsCase{"majority_on_the_right", 1, 3, 0, "большинство: 3 из 4 за Сенсорику",
                        "majority: 3 of 4 lean to Sensing"},
        AccordWordsCase{"split", 18, 16, 0, "расходятся: 18 против 16", "split: 18 against 16"}),
    [](const testing::TestParamInfo<AccordWordsCase>& info) { return info.param.name; });

// Type 9 alone at 100; type 14 (Гексли, ENFP) alone at 100.
RatingArray Dreiser() {
    return {4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}
RatingArray Huxley() {
    return {-4, -4, 4, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

TEST(MostLeadingWords, NamesThePluralityAndItsCount) {
    // 52 copies of one array and 8 of the other make a panel of 60; that total is passed to
    // MostLeadingText separately from the comparison.
    std::vector<RatingArray> ratings(52, Huxley());
    ratings.insert(ratings.end(), 8, Dreiser());
    const RatingsComparison comparison = CompareRatings(ratings);
    EXPECT_EQ(MostLeadingText(comparison, 60, Language::Russian),
              "чаще всего: Гексли, ENFP — 52 из 60");
    EXPECT_EQ(MostLeadingText(comparison, 60, Language::English),
              "most often: Huxley, ENFP — 52 of 60");
}

// Dreiser is named first although it is rated second, so the order of tied types does not follow
// the input. Russian puts "по" before the shared count, while English puts "each" after it.
TEST(MostLeadingWords, NamesEveryTiedType) {
    const std::vector<RatingArray> ratings{Huxley(), Dreiser()};
    const RatingsComparison comparison = CompareRatings(ratings);
    EXPECT_EQ(MostLeadingText(comparison, 2, Language::Russian),
              "чаще всего: Драйзер, ISFJ; Гексли, ENFP — по 1 из 2");
    EXPECT_EQ(MostLeadingText(comparison, 2, Language::English),
              "most often: Dreiser, ISFJ; Huxley, ENFP — 1 of 2 each");
}

TEST(MostLeadingWords, SaysNothingWithoutRatings) {
    // An empty panel with a total of 0 gives an empty text rather than a zero count.
    EXPECT_EQ(MostLeadingText(CompareRatings({}), 0, Language::Russian), "");
}

struct AlphaWordsCase {
    const char* name;
    // Filled by aggregate order: the alpha, then raters, then ratings.
    AgreementAlpha alpha;
    const char* russian;
    const char* english;
};

class AlphaWordsTest : public testing::TestWithParam<AlphaWordsCase> {};

TEST_P(AlphaWordsTest, GivesTheFigureWithWhatItRestsOn) {
    EXPECT_EQ(AlphaText(GetParam().alpha, Language::Russian), GetParam().russian);
    EXPECT_EQ(AlphaText(GetParam().alpha, Language::English), GetParam().english);
}

// 0.8149 rounds to two decimals; Russian uses a decimal comma; a negative figure uses the U+2212
// minus sign; −0.001 rounds to 0.00 with no sign; and an undefined alpha gives its reason instead
// of the counts.
INSTANTIATE_TEST_SUITE_P(
    Figures, AlphaWordsTest,
    testing::Values(AlphaWordsCase{"rounded_to_two_decimals",
                                   {0.8149, 4, 40},
                                   "альфа Криппендорфа: 0,81 (оценщиков: 4, оценок: 40)",
                                   "Krippendorff’s alpha: 0.81 (4 raters, 40 ratings)"},
                    AlphaWordsCase{"negative_with_the_minus_sign",
                                   {-0.25, 2, 6},
                                   "альфа Криппендорфа: \u22120,25 (оценщиков: 2, оценок: 6)",
                                   "Krippendorff’s alpha: \u22120.25 (2 raters, 6 ratings)"},
                    AlphaWordsCase{"next_to_zero_below",
                                   {-0.001, 2, 6},
                                   "альфа Криппендорфа: 0,00 (оценщиков: 2, оценок: 6)",
                                   "Krippendorff’s alpha: 0.00 (2 raters, 6 ratings)"},
                    AlphaWordsCase{
                        "undefined",
                        {std::nullopt, 0, 0},
                        "альфа Криппендорфа не определена: ни один признак не оценен дважды "
                        "по-разному",
                        "Krippendorff’s alpha is undefined: no trait is rated twice with different "
                        "ratings"}),
    [](const testing::TestParamInfo<AlphaWordsCase>& info) { return info.param.name; });

} // namespace
} // namespace tarvel
