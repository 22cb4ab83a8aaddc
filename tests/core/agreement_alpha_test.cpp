// SPDX-License-Identifier: MIT
// Krippendorff's ordinal alpha against the worked examples published with the method and against
// small cases worked by hand, and the panel's alpha over the traits with 0 as no rating.

#include "agreement_alpha.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvel {
namespace {

struct AlphaCase {
    const char* name;
    std::vector<std::vector<int>> units; // each unit's values, the missing ones left out
    double alpha;
    double tolerance; // the published figures have three decimals
};

class OrdinalAlphaTest : public testing::TestWithParam<AlphaCase> {};

TEST_P(OrdinalAlphaTest, MatchesTheWorkedExample) {
    const std::optional<double> alpha = OrdinalAlpha(GetParam().units);
    ASSERT_TRUE(alpha.has_value());
    EXPECT_NEAR(*alpha, GetParam().alpha, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, OrdinalAlphaTest,
    testing::Values(
        // Krippendorff, "Computing Krippendorff's alpha-reliability" (2011), four observers and
        // twelve units with missing values; the last unit has one value and pairs with none.
        AlphaCase{"four_observers_with_missing_values",
                  {{1, 1, 1},
                   {2, 2, 3, 2},
                   {3, 3, 3, 3},
                   {3, 3, 3, 3},
                   {2, 2, 2, 2},
                   {1, 2, 3, 4},
                   {4, 4, 4, 4},
                   {1, 1, 2, 1},
                   {2, 2, 2, 2},
                   {5, 5, 5},
                   {1, 1},
                   {3}},
                  0.815,
                  0.0005},
        // The same paper's binary data of two observers over ten units: with two values every
        // metric gives the nominal 0.095.
        AlphaCase{"two_observers_binary",
                  {{0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}, {1, 0}, {0, 0}},
                  0.095,
                  0.0005},
        // By hand: both units hold the two values, so the pairs disagree throughout; o(1,2) =
        // o(2,1) = 2, n = 4, δ² = 4, and alpha = 1 - 3 · 16 / 32.
        AlphaCase{"two_units_crossed", {{1, 2}, {2, 1}}, -0.5, 1e-12},
        AlphaCase{"perfect_agreement", {{1, 1}, {3, 3, 3}, {2, 2}}, 1.0, 1e-12},
        // By hand: each unit pairs two of the values 1, 2, 3, so n = (2, 2, 2) and n = 6;
        // δ²(1, 2) = δ²(2, 3) = (4 - 2)² = 4 and δ²(1, 3) = (6 - 2)² = 16. Observed: 2 · (4 + 4 +
        // 16) = 48; expected: 2 · 4 · (4 + 4 + 16) = 192; alpha = 1 - 5 · 48 / 192.
        AlphaCase{"neighbours_disagree", {{1, 2}, {2, 3}, {1, 3}}, -0.25, 1e-12},
        // Ranks alone count: the same data with other values of the same order.
        AlphaCase{"only_the_order_counts", {{-4, 7}, {7, -4}}, -0.5, 1e-12}),
    [](const testing::TestParamInfo<AlphaCase>& info) { return info.param.name; });

TEST(OrdinalAlpha, IsUndefinedWithoutPairsOrWithoutVariation) {
    const std::vector<std::vector<int>> noUnits;
    const std::vector<std::vector<int>> singles{{1}, {2}, {3}};
    const std::vector<std::vector<int>> allAlike{{2, 2}, {2, 2, 2}};
    EXPECT_FALSE(OrdinalAlpha(noUnits).has_value());
    EXPECT_FALSE(OrdinalAlpha(singles).has_value());
    EXPECT_FALSE(OrdinalAlpha(allAlike).has_value());
}

RatingArray Rated(std::initializer_list<std::pair<int, int>> traitRatings) {
    RatingArray ratings{};
    for (const auto& [trait, rating] : traitRatings)
        ratings[trait] = rating;
    return ratings;
}

TEST(TraitsAlpha, CountsOnlyThePairedRatings) {
    // Trait 2 has one rating, which pairs with none; the third rater rates nothing.
    const std::vector<RatingArray> ratings{Rated({{0, -4}, {1, 4}}),
                                           Rated({{0, -4}, {1, 4}, {2, 3}}), Rated({})};
    const AgreementAlpha alpha = TraitsAlpha(ratings);
    ASSERT_TRUE(alpha.alpha.has_value());
    EXPECT_DOUBLE_EQ(*alpha.alpha, 1.0);
    EXPECT_EQ(alpha.raters, 2);
    EXPECT_EQ(alpha.ratings, 4);
}

TEST(TraitsAlpha, TakesMinusOneAndOneAsNeighbours) {
    // The two-units-crossed case on the ranks of -1 and +1.
    const std::vector<RatingArray> ratings{Rated({{0, -1}, {1, 1}}), Rated({{0, 1}, {1, -1}})};
    EXPECT_NEAR(*TraitsAlpha(ratings).alpha, -0.5, 1e-12);
}

TEST(TraitsAlpha, MatchesTheGeneralFormOnTheTraits) {
    const std::vector<RatingArray> ratings{Rated({{0, -4}, {1, 2}, {3, 1}}),
                                           Rated({{0, -3}, {1, 3}, {3, -1}, {4, 4}}),
                                           Rated({{0, -4}, {1, -1}, {4, 4}})};
    const std::vector<std::vector<int>> units{{-4, -3, -4}, {2, 3, -1}, {}, {1, -1}, {4, 4}};
    EXPECT_NEAR(*TraitsAlpha(ratings).alpha, *OrdinalAlpha(units), 1e-12);
    EXPECT_EQ(TraitsAlpha(ratings).ratings, 10);
}

struct UndefinedCase {
    const char* name;
    std::vector<RatingArray> ratings;
};

class UndefinedTraitsAlphaTest : public testing::TestWithParam<UndefinedCase> {};

TEST_P(UndefinedTraitsAlphaTest, HasNoAlpha) {
    EXPECT_FALSE(TraitsAlpha(GetParam().ratings).alpha.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, UndefinedTraitsAlphaTest,
    testing::Values(UndefinedCase{"no_raters", {}},
                    UndefinedCase{"one_rater", {Rated({{0, 4}, {1, -2}})}},
                    UndefinedCase{"no_trait_rated_twice", {Rated({{0, 4}}), Rated({{1, -2}})}},
                    UndefinedCase{"nothing_rated", {Rated({}), Rated({})}},
                    UndefinedCase{"every_rating_alike",
                                  {Rated({{0, 2}, {1, 2}}), Rated({{0, 2}})}}),
    [](const testing::TestParamInfo<UndefinedCase>& info) { return info.param.name; });

} // namespace
} // namespace tarvel
