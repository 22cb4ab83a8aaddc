// SPDX-License-Identifier: MIT
// Ratings side by side: the accord on each trait, each rating's leading and three most probable
// types from the estimator's worked cases, and the common answer.

#include "ratings_comparison.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvel {
namespace {

// Ratings with the given traits set and every other trait at 0.
RatingArray Rated(std::initializer_list<std::pair<int, int>> traitRatings) {
    RatingArray ratings{};
    for (const auto& [trait, rating] : traitRatings)
        ratings[trait] = rating;
    return ratings;
}

std::vector<ListedType> Listed(std::initializer_list<int> types, int percent) {
    std::vector<ListedType> listed;
    for (const int type : types)
        listed.push_back({type, percent});
    return listed;
}

std::vector<ListedType> Joined(std::vector<ListedType> first, const std::vector<ListedType>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

struct AccordCase {
    const char* name;
    std::vector<int> trait0; // the ratings of trait 0, one per rater
    TraitAccord accord;
    int left, right, unrated;
};

class TraitAccordTest : public testing::TestWithParam<AccordCase> {};

TEST_P(TraitAccordTest, CountsTheLeansAndNamesTheAccord) {
    std::vector<RatingArray> ratings;
    for (const int rating : GetParam().trait0)
        ratings.push_back(Rated({{0, rating}, {1, 4}}));
    const TraitComparison trait = CompareTrait(ratings, 0);
    EXPECT_EQ(trait.accord, GetParam().accord);
    EXPECT_EQ(trait.leftCount, GetParam().left);
    EXPECT_EQ(trait.rightCount, GetParam().right);
    EXPECT_EQ(trait.unratedCount, GetParam().unrated);
    EXPECT_EQ(trait.Disputed(), GetParam().accord == TraitAccord::Majority ||
                                    GetParam().accord == TraitAccord::Split);
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, TraitAccordTest,
    testing::Values(
        AccordCase{"nobody_rates", {0, 0, 0}, TraitAccord::Unrated, 0, 0, 3},
        AccordCase{"all_left_at_any_strength", {-1, -4, -2}, TraitAccord::Unanimous, 3, 0, 0},
        AccordCase{"all_right", {3, 1}, TraitAccord::Unanimous, 0, 2, 0},
        AccordCase{"one_rater", {2}, TraitAccord::Unanimous, 0, 1, 0},
        AccordCase{"some_leave_it_open", {0, 2, 4}, TraitAccord::Partial, 0, 2, 1},
        AccordCase{"opposite_poles", {-1, 1}, TraitAccord::Split, 1, 1, 0},
        // Two of three is no clear majority; three of four is one, however many stay open.
        AccordCase{"two_against_one", {-4, 0, 3, 2}, TraitAccord::Split, 1, 2, 1},
        AccordCase{"three_against_one", {-4, 3, 2, 1, 0, 0}, TraitAccord::Majority, 1, 3, 2},
        AccordCase{"just_short_of_three_quarters",
                   {-1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1},
                   TraitAccord::Split,
                   8,
                   3,
                   0},
        AccordCase{"one_dissenter_among_many",
                   {-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, 1},
                   TraitAccord::Majority,
                   17,
                   1,
                   0},
        AccordCase{"no_raters", {}, TraitAccord::Unrated, 0, 0, 0}),
    [](const testing::TestParamInfo<AccordCase>& info) { return info.param.name; });

TEST(TraitAccord, LeadingPoleAndShareCountOnlyTheLeaningRatings) {
    const std::vector<RatingArray> left{Rated({{5, -2}}), Rated({})};
    const std::vector<RatingArray> right{Rated({{5, 1}}), Rated({{5, 3}}), Rated({{5, -3}})};
    const std::vector<RatingArray> tie{Rated({{5, 1}}), Rated({{5, -3}})};
    EXPECT_EQ(CompareTrait(left, 5).LeadingPole(), LeftPole);
    EXPECT_EQ(CompareTrait(left, 5).LeadingPercent(), 100);
    EXPECT_EQ(CompareTrait(right, 5).LeadingPole(), RightPole);
    EXPECT_EQ(CompareTrait(right, 5).LeadingPercent(), 67);
    EXPECT_EQ(CompareTrait(tie, 5).LeadingPercent(), 50);
    EXPECT_EQ(CompareTrait(std::vector<RatingArray>{Rated({})}, 5).LeadingPercent(), 0);
}

struct EstimateCase {
    const char* name;
    RatingArray ratings;
    std::vector<ListedType> leading;
    std::vector<ListedType> topThree;
};

class RatingEstimateTest : public testing::TestWithParam<EstimateCase> {};

// The estimator's worked cases: the percentages and their order as the window lists them.
TEST_P(RatingEstimateTest, TakesTheLeadingAndTopTypesFromTheEstimate) {
    TypeEstimator estimator;
    const RatingEstimate estimate = EstimateRating(GetParam().ratings, estimator);
    EXPECT_EQ(estimate.leading, GetParam().leading);
    EXPECT_EQ(estimate.topThree, GetParam().topThree);
}

const std::vector<ListedType> AllAtSix =
    Listed({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 6);

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, RatingEstimateTest,
    testing::Values(
        // Sixteen types share the top: all lead, and all are among the three most probable.
        EstimateCase{"nothing_rated", Rated({}), AllAtSix, AllAtSix},
        EstimateCase{"one_type_left", Rated({{0, 4}, {1, 4}, {2, 4}, {3, 4}}), Listed({9}, 100),
                     Listed({9}, 100)},
        // Two lead at 38; the two at 12 have only two types above them.
        EstimateCase{"two_lead_two_follow", Rated({{0, 4}, {1, 4}, {2, 3}}), Listed({1, 9}, 38),
                     Joined(Listed({1, 9}, 38), Listed({5, 15}, 12))},
        // 1 and 9 at 13, 5 and 15 at 10; 7 and 13 at 8 have four types above them.
        EstimateCase{"a_third_place_shared", Rated({{0, 3}, {1, 2}, {2, 1}}), Listed({1, 9}, 13),
                     Joined(Listed({1, 9}, 13), Listed({5, 15}, 10))},
        // Eight at 7 lead and fill the three places; the eight at 5 stand below them.
        EstimateCase{"one_slight_rating", Rated({{0, 1}}), Listed({1, 3, 5, 7, 9, 11, 13, 15}, 7),
                     Listed({1, 3, 5, 7, 9, 11, 13, 15}, 7)}),
    [](const testing::TestParamInfo<EstimateCase>& info) { return info.param.name; });

TEST(RatingsComparison, KeepsTheRatingsOrder) {
    const std::vector<RatingArray> ratings{Rated({{0, 4}, {1, 4}, {2, 4}, {3, 4}}), Rated({})};
    const RatingsComparison comparison = CompareRatings(ratings);
    ASSERT_EQ(comparison.estimates.size(), 2u);
    EXPECT_EQ(comparison.estimates[0].leading, Listed({9}, 100));
    EXPECT_EQ(comparison.estimates[1].leading, AllAtSix);
    EXPECT_EQ(comparison.traits[0].accord, TraitAccord::Partial);
}

struct CommonCase {
    const char* name;
    std::vector<RatingArray> ratings;
    std::vector<int> commonAnswer;
    std::vector<int> commonLeading;
};

class CommonAnswerTest : public testing::TestWithParam<CommonCase> {};

TEST_P(CommonAnswerTest, IsWhatEveryRatingPlacesInItsTopThree) {
    EXPECT_EQ(CompareRatings(GetParam().ratings).commonAnswer, GetParam().commonAnswer);
}

TEST_P(CommonAnswerTest, LeadsAsEveryRatingLeads) {
    EXPECT_EQ(CompareRatings(GetParam().ratings).commonLeading, GetParam().commonLeading);
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, CommonAnswerTest,
    testing::Values(
        CommonCase{"no_ratings", {}, {}, {}},
        // Types 1, 9 at 38 and 5, 15 at 12: the leaders come first.
        CommonCase{
            "one_rating_its_top_three", {Rated({{0, 4}, {1, 4}, {2, 3}})}, {1, 9, 5, 15}, {1, 9}},
        // The second rating has 9 alone at 100.
        CommonCase{"one_type_in_both",
                   {Rated({{0, 4}, {1, 4}, {2, 3}}), Rated({{0, 4}, {1, 4}, {2, 4}, {3, 4}})},
                   {9},
                   {9}},
        // The same four types on top, the two that lead one rating trailing in the other.
        CommonCase{"the_same_four_led_apart",
                   {Rated({{0, 4}, {1, 4}, {2, 3}}), Rated({{0, 4}, {1, 4}, {2, -3}})},
                   {1, 5, 9, 15},
                   {}},
        // Type 0 (all poles left) against type 9 (the right poles of the base traits).
        CommonCase{
            "opposite_types",
            {Rated({{0, -4}, {1, -4}, {2, -4}, {3, -4}}), Rated({{0, 4}, {1, 4}, {2, 4}, {3, 4}})},
            {},
            {}},
        // The blank rating places every type; the answer is the other rating's top three.
        CommonCase{"a_blank_rating_among_them",
                   {Rated({}), Rated({{0, 3}, {1, 2}, {2, 1}})},
                   {1, 9, 5, 15},
                   {1, 9}}),
    [](const testing::TestParamInfo<CommonCase>& info) { return info.param.name; });

// Type 9 alone at 100, and types 1 and 9 sharing the top at 38.
const RatingArray Dreiser = Rated({{0, 4}, {1, 4}, {2, 4}, {3, 4}});
const RatingArray DumasOrDreiser = Rated({{0, 4}, {1, 4}, {2, 3}});
const RatingArray DonQuixote = Rated({{0, -4}, {1, -4}, {2, -4}, {3, -4}});

struct PluralityCase {
    const char* name;
    std::vector<RatingArray> ratings;
    std::vector<int> mostLeading;
    int mostLeadingRatings;
};

class PluralityTest : public testing::TestWithParam<PluralityCase> {};

TEST_P(PluralityTest, NamesTheTypesMostRatingsLeadWith) {
    const RatingsComparison comparison = CompareRatings(GetParam().ratings);
    EXPECT_EQ(comparison.mostLeading, GetParam().mostLeading);
    EXPECT_EQ(comparison.mostLeadingRatings, GetParam().mostLeadingRatings);
}

INSTANTIATE_TEST_SUITE_P(
    Ratings, PluralityTest,
    testing::Values(
        PluralityCase{"no_ratings", {}, {}, 0},
        PluralityCase{"a_clear_plurality", {Dreiser, Dreiser, DonQuixote}, {9}, 2},
        // A shared top counts for each of its types.
        PluralityCase{"a_shared_top_counts_for_both", {Dreiser, DumasOrDreiser}, {9}, 2},
        PluralityCase{
            "a_tie_is_named_in_type_order", {DonQuixote, Dreiser, DonQuixote, Dreiser}, {0, 9}, 2},
        PluralityCase{"a_shared_top_alone_ties", {DumasOrDreiser}, {1, 9}, 1}),
    [](const testing::TestParamInfo<PluralityCase>& info) { return info.param.name; });

TEST(RatingsComparison, CountsTheRatingsLeadingWithEachType) {
    std::vector<RatingArray> ratings(52, Dreiser);
    ratings.insert(ratings.end(), 8, DonQuixote);
    const RatingsComparison comparison = CompareRatings(ratings);
    EXPECT_EQ(comparison.leadingRatings[9], 52);
    EXPECT_EQ(comparison.leadingRatings[0], 8);
    EXPECT_EQ(comparison.leadingRatings[1], 0);
    EXPECT_EQ(comparison.mostLeading, std::vector<int>{9});
    EXPECT_TRUE(comparison.commonLeading.empty());
}

} // namespace
} // namespace tarvel
