// SPDX-License-Identifier: MIT
// The estimator against its worked cases and against the literal steps on many rating vectors.

#include "estimator.h"
#include "literal_estimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace tarvel {
namespace {

// One row of the result list cut down to its type and its text, so that whole lists compare with
// == and a failure prints readable rows.
struct Shown {
    int type;
    std::string text;
    bool operator==(const Shown&) const = default;
};

// gtest finds this overload by argument-dependent lookup and prints a row as type:'text' in
// failure messages instead of its raw bytes.
void PrintTo(const Shown& row, std::ostream* out) {
    *out << row.type << ":'" << row.text << "'";
}

// The rows as the window lists them: from the last entry to the first.
std::vector<Shown> DisplayOrder(const ResultList& list) {
    // The window lists the entries last to first, so the walk starts at end() and moves back to
    // begin(); an empty list gives no rows.
    std::vector<Shown> rows;
    for (auto entry = list.end(); entry != list.begin();) {
        // The iterator is decremented before it is read because end() is one past the last entry.
        // The loop stops only after the entry at begin() has been pushed.
        --entry;
        rows.push_back({entry->Type, std::string(entry->Text())});
    }
    return rows;
}

// What the list must show for the given percentages: highest first, equal ones by type.
std::vector<Shown> ExpectedRows(const std::map<int, int>& percentByType) {
    // Copying the map yields pairs in ascending type order. The stable sort by descending percent
    // keeps that order among equal percentages. For example, {3:10, 1:10, 0:20} becomes 0, then 1,
    // then 3.
    std::vector<std::pair<int, int>> order(percentByType.begin(), percentByType.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Shown> rows;
    for (const auto& [type, percent] : order) {
        char text[8];
        // "%3d" right-aligns in three columns, so 7 becomes "  7" and 100 becomes "100". The
        // list's text is expected in that padded form, and the 8-byte buffer holds it with its
        // terminator.
        std::snprintf(text, sizeof text, "%3d", percent);
        rows.push_back({type, text});
    }
    return rows;
}

// Maps every listed type to the one percentage given; a type listed twice is simply set again.
std::map<int, int> Same(std::initializer_list<int> types, int percent) {
    std::map<int, int> result;
    for (const int type : types) {
        result[type] = percent;
    }
    return result;
}

// insert never overwrites an existing key, so when two parts name the same type, the part listed
// first decides its percentage.
std::map<int, int> Merge(std::initializer_list<std::map<int, int>> parts) {
    std::map<int, int> result;
    for (const auto& part : parts) {
        result.insert(part.begin(), part.end());
    }
    return result;
}

RatingArray Rated(std::initializer_list<std::pair<int, int>> traitRatings) {
    // The braces value-initialise the array, so every trait not named in traitRatings stays at 0.
    RatingArray ratings{};
    for (const auto& [trait, rating] : traitRatings) {
        ratings[trait] = rating;
    }
    return ratings;
}

RatingArray AllAt(int rating) {
    // Left uninitialised on purpose of no consequence: fill overwrites every cell before the array
    // is returned.
    RatingArray ratings;
    ratings.fill(rating);
    return ratings;
}

// One hand-checked case. influencingBases is the count the estimator must report, and
// percentByType holds exactly the types the list must show, each with its rounded percentage.
struct WorkedCase {
    const char* name;
    RatingArray ratings;
    int influencingBases;
    std::map<int, int> percentByType;
};

void PrintTo(const WorkedCase& c, std::ostream* out) {
    *out << c.name;
}

class EstimatorWorkedCase : public testing::TestWithParam<WorkedCase> {};

TEST_P(EstimatorWorkedCase, ListsTheKnownPercentages) {
    const WorkedCase& c = GetParam();
    TypeEstimator estimator;
    ResultList list;
    // Goes through the text form, the path a text input takes into the estimator.
    estimator.EstimateTypes(ComposeRatingText(c.ratings), list);
    EXPECT_EQ(estimator.InfluencingBases(), c.influencingBases);
    EXPECT_EQ(DisplayOrder(list), ExpectedRows(c.percentByType));
}

// The front ends hand over the ratings themselves, with no text between; the list is the same.
TEST_P(EstimatorWorkedCase, ListsTheSameFromTheRatingsArray) {
    const WorkedCase& c = GetParam();
    TypeEstimator estimator;
    ResultList list;
    // A different estimate runs first, so the array overload must overwrite the previous ratings
    // rather than carry them over.
    estimator.EstimateTypes("4|4|4|4|4|4|4|4|4|4|4|4|4|4|4", list);
    estimator.EstimateTypes(c.ratings, list);
    EXPECT_EQ(estimator.Ratings(), c.ratings);
    EXPECT_EQ(estimator.InfluencingBases(), c.influencingBases);
    EXPECT_EQ(DisplayOrder(list), ExpectedRows(c.percentByType));
    // at() throws for a type the case does not name, so an extra entry in the list fails the test
    // as well.
    for (const ResultEntry& entry : list) {
        EXPECT_EQ(entry.Percentage, c.percentByType.at(entry.Type));
    }
}

// The percentages in type order, for readers that need no ranking: a type without an entry in the
// list has none here either, and one that rounds to 0 keeps its 0.
TEST_P(EstimatorWorkedCase, GivesTheSamePercentagesInTypeOrder) {
    const WorkedCase& c = GetParam();
    TypeEstimator estimator;
    TypePercentages percentages;
    // Every cell is preset to 50 so that a cell the estimator leaves untouched shows up. Each one
    // must end as a percentage or as NoPercentage.
    percentages.fill(50);
    estimator.EstimatePercentages(ComposeRatingText(c.ratings), percentages);
    EXPECT_EQ(estimator.InfluencingBases(), c.influencingBases);
    TypePercentages expected;
    expected.fill(NoPercentage);
    for (const auto& [type, percent] : c.percentByType) {
        // The cases' percentages lie between 0 and 100, so the narrowing cast to int8_t loses
        // nothing.
        expected[type] = static_cast<std::int8_t>(percent);
    }
    EXPECT_EQ(percentages, expected);
}

// Odd and Even together cover the sixteen types 0 to 15; AllButZero covers 1 to 15.
const std::initializer_list<int> Odd = {1, 3, 5, 7, 9, 11, 13, 15};
const std::initializer_list<int> Even = {0, 2, 4, 6, 8, 10, 12, 14};
const std::initializer_list<int> AllButZero = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The percentages need not add up to 100. In nothing_rated, sixteen types at 6 give 96, while in
// three_traits_4_4_3, 38+38+12+12 give exactly 100. Each case name becomes the test name, so it
// uses only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EstimatorWorkedCase,
    testing::Values(
        WorkedCase{"nothing_rated", {}, 840, Merge({Same(Odd, 6), Same(Even, 6)})},
        WorkedCase{"trait0_plus1", Rated({{0, 1}}), 224, Merge({Same(Odd, 7), Same(Even, 5)})},
        WorkedCase{"trait0_minus4_rounds_half_to_even", Rated({{0, -4}}), 224, Same(Even, 12)},
        WorkedCase{"three_traits_4_4_3", Rated({{0, 4}, {1, 4}, {2, 3}}), 8,
                   Merge({Same({1, 9}, 38), Same({5, 15}, 12)})},
        WorkedCase{"base_traits_plus4_single_basis", Rated({{0, 4}, {1, 4}, {2, 4}, {3, 4}}), 1,
                   Same({9}, 100)},
        WorkedCase{"all_minus4", AllAt(-4), 840, Same({0}, 100)},
        WorkedCase{"trait0_plus4_trait4_minus2", Rated({{0, 4}, {4, -2}}), 48,
                   Merge({Same({1, 5, 9, 15}, 16), Same({3, 7, 11, 13}, 9)})},
        WorkedCase{
            "dependent_traits_0_1_4", Rated({{0, 2}, {1, 2}, {4, 2}}), 144,
            Merge({Same({1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 15}, 7), Same({0, 4, 8, 14}, 4)})},
        WorkedCase{"three_traits_3_2_1_equal_texts_by_type", Rated({{0, 3}, {1, 2}, {2, 1}}), 8,
                   Merge({Same({1, 9}, 13), Same({5, 15}, 10), Same({7, 13}, 8), Same({3, 11}, 6),
                          Same({2, 10}, 4), Same({4, 14, 6, 12}, 3), Same({0, 8}, 2)})},
        WorkedCase{"all_plus3_positive_score_rounds_to_0", AllAt(3), 840,
                   Merge({Same(AllButZero, 7), Same({0}, 0)})},
        WorkedCase{"all_plus4", AllAt(4), 840, Same(AllButZero, 7)}),
    [](const testing::TestParamInfo<WorkedCase>& info) { return std::string(info.param.name); });

// Every build of the scoring loop this machine runs, not only the one the estimator picks.
class EstimatorKernel : public testing::TestWithParam<NamedKernel> {};

TEST_P(EstimatorKernel, MatchesTheLiteralStepsBitForBit) {
    // A fixed seed makes every run draw the same 20000 vectors, so a failing text repeats.
    std::mt19937 random(20261216);
    // The estimator is built with the kernel under test instead of the one it would pick itself.
    TypeEstimator estimator(GetParam().score);
    ResultList fast;
    ResultList literal;
    for (int round = 0; round < 20000; ++round) {
        // Few rated traits are the common case at the window, so most vectors have them.
        const int ratedChance = std::uniform_int_distribution<int>(0, 100)(random);
        RatingArray ratings{};
        for (std::int32_t& rating : ratings) {
            if (std::uniform_int_distribution<int>(0, 99)(random) < ratedChance) {
                // A rated cell may still draw 0, since the range runs from -MaxRating to MaxRating
                // inclusive.
                rating = std::uniform_int_distribution<int>(-MaxRating, MaxRating)(random);
            }
        }
        // Both paths read the same text. The literal steps fill their own list, so neither can see
        // the other's output.
        const std::string text = ComposeRatingText(ratings);
        estimator.EstimateTypes(text, fast);
        const reference::LiteralEstimate expected =
            reference::EstimateTypesLiterally(text, literal);

        // ASSERT stops the test at the first mismatch and prints that text, instead of reporting
        // thousands of later rounds.
        ASSERT_EQ(estimator.InfluencingBases(), expected.influencingBases) << text;
        // The scores are compared exactly, not within a tolerance, which is what "bit for bit"
        // demands of every kernel.
        ASSERT_EQ(estimator.TypeScores(), expected.typeScores) << text;
        ASSERT_EQ(DisplayOrder(fast), DisplayOrder(literal)) << text;
    }
}

// One test instance for each kernel RunnableKernels returns on this machine; the kernel's name
// becomes the test name.
INSTANTIATE_TEST_SUITE_P(Runnable, EstimatorKernel, testing::ValuesIn(RunnableKernels()),
                         [](const testing::TestParamInfo<NamedKernel>& info) {
                             return std::string(info.param.name);
                         });

struct TextCase {
    const char* name;
    const char* text;
    RatingArray ratings; // after a text that set every cell to the trait's number mod 9 - 4
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class EstimatorText : public testing::TestWithParam<TextCase> {};

// The plain form of a text is read without the splitter; near misses must still read as the
// splitter reads them.
TEST_P(EstimatorText, ReadsTheRatingsAsTheSplitterDoes) {
    const TextCase& c = GetParam();
    TypeEstimator estimator;
    ResultList list;
    // This text follows the rule in TextCase: trait t gets t mod 9 - 4. Trait 0 gets -4 and trait
    // 14 gets 14 mod 9 - 4 = 1, which is why fourteen_fields_keep_the_last_cell expects 1 in cell
    // 14.
    estimator.EstimateTypes("-4|-3|-2|-1|0|1|2|3|4|-4|-3|-2|-1|0|1", list);
    estimator.EstimateTypes(c.text, list);
    // Only the ratings are checked here; the list for each text is covered by the other tests.
    EXPECT_EQ(estimator.Ratings(), c.ratings);
}

// In these cases the estimator never refuses a text. A trailing delimiter adds nothing, a blank or
// plus sign before a digit is accepted, a sixteenth field is dropped, values past ±4 are clamped
// (12 becomes 4, -10 becomes -4), and empty or letter fields read as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, EstimatorText,
    testing::Values(
        TextCase{"plain",
                 "-4|3|-2|1|0|0|0|0|0|0|0|0|0|4|-1",
                 {-4, 3, -2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, -1}},
        TextCase{"minus_zero", "-0|0|0|0|0|0|0|0|0|0|0|0|0|0|-0", {}},
        TextCase{"delimiter_at_the_end",
                 "1|2|3|4|1|2|3|4|1|2|3|4|1|2|3|",
                 {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3}},
        TextCase{"blank_and_plus_sign", " 2|+3|0|0|0|0|0|0|0|0|0|0|0|0|0", Rated({{0, 2}, {1, 3}})},
        TextCase{"sixteenth_field_ignored", "0|0|0|0|0|0|0|0|0|0|0|0|0|0|2|3", Rated({{14, 2}})},
        TextCase{"fourteen_fields_keep_the_last_cell", "0|0|0|0|0|0|0|0|0|0|0|0|0|-2",
                 Rated({{13, -2}, {14, 1}})},
        TextCase{"two_digits_clamped", "12|-10|0|0|0|0|0|0|0|0|0|0|0|0|0",
                 Rated({{0, 4}, {1, -4}})},
        TextCase{"digit_past_the_range_clamped", "5|-9|0|0|0|0|0|0|0|0|0|0|0|0|0",
                 Rated({{0, 4}, {1, -4}})},
        TextCase{"empty_field_is_zero", "1||2|0|0|0|0|0|0|0|0|0|0|0|0", Rated({{0, 1}, {2, 2}})},
        TextCase{"letters_are_zero", "a|3|b|0|0|0|0|0|0|0|0|0|0|0|0", Rated({{1, 3}})}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(Estimator, ShortTextKeepsTheRatingsOfThePreviousEstimate) {
    TypeEstimator estimator;
    ResultList list;
    estimator.EstimateTypes("1|2|3|4|-1|-2|-3|-4|0|1|2|3|4|-1|-2", list);
    // A text of two fields replaces only cells 0 and 1; cells 2 to 14 keep the values from the
    // call before.
    estimator.EstimateTypes("-1|-2", list);
    const RatingArray expected = {-1, -2, 3, 4, -1, -2, -3, -4, 0, 1, 2, 3, 4, -1, -2};
    EXPECT_EQ(estimator.Ratings(), expected);
}

TEST(Estimator, IgnoresFieldsPastTheFifteenthAndClampsOutOfRangeRatings) {
    TypeEstimator estimator;
    ResultList list;
    // Field 1 holds 9 and is clamped to 4. Field 2 holds -12 and is clamped to -4. Fields 3 and 4
    // ("x" and empty) read 0, field 15 holds 3, and the three 4s in fields 16 to 18 are ignored.
    estimator.EstimateTypes("9|-12|x||0|0|0|0|0|0|0|0|0|0|3|4|4|4", list);
    const RatingArray expected = Rated({{0, 4}, {1, -4}, {14, 3}});
    EXPECT_EQ(estimator.Ratings(), expected);

    ResultList sound;
    // A fresh estimator given the already clamped ratings yields the list that the raw text must
    // match.
    TypeEstimator().EstimateTypes(ComposeRatingText(expected), sound);
    EXPECT_EQ(DisplayOrder(list), DisplayOrder(sound));
}

// Ratings written past the range into the page's memory count as the range's ends, as in a text.
TEST(Estimator, ClampsOutOfRangeRatingsOfTheArray) {
    TypeEstimator estimator;
    ResultList list;
    // The out-of-range values go straight into the array, bypassing any text reading, and must
    // still be clamped to ±4.
    estimator.EstimateTypes(Rated({{0, 9}, {1, -12}, {14, 3}}), list);
    EXPECT_EQ(estimator.Ratings(), Rated({{0, 4}, {1, -4}, {14, 3}}));
    ResultList sound;
    TypeEstimator().EstimateTypes(Rated({{0, 4}, {1, -4}, {14, 3}}), sound);
    EXPECT_EQ(DisplayOrder(list), DisplayOrder(sound));
}

} // namespace
} // namespace tarvel
