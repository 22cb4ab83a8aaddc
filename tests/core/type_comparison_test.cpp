// SPDX-License-Identifier: MIT
// The ratings against one type: which traits agree with its poles, which contradict them and which
// are open.

#include "type_comparison.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

// One table row: a type, ratings per trait (the ones left out are zero), the verdict string and
// the expected counts of agreeing and contradicting traits.
struct ComparisonCase {
    const char* name;
    int type;
    RatingArray ratings;
    // Trait by trait: 'A' agrees, 'C' contradicts, '.' open.
    const char* verdicts;
    int agreeing;
    int contradicting;
};

// Spells the verdicts one character per trait, so a mismatch shows as two short strings side by
// side.
std::string VerdictsOf(const TypeComparison& comparison) {
    std::string verdicts;
    for (TraitAgreement agreement : comparison.Traits)
        verdicts += agreement == TraitAgreement::Agrees        ? 'A'
                    : agreement == TraitAgreement::Contradicts ? 'C'
                                                               : '.';
    return verdicts;
}

class TypeComparisonTest : public testing::TestWithParam<ComparisonCase> {};

// E.g. MixedWithOpenTraits, type 2 with poles 0,1,1,1,1,1,1,0 on traits 0 to 7: −3 leans left onto
// pole 0 and agrees, −2 leans left against pole 1 and contradicts, the zeros at traits 5 and 6
// stay open, giving ACAAA..A and the counts 5 and 1.
TEST_P(TypeComparisonTest, SortsTheTraits) {
    const ComparisonCase& row = GetParam();
    const TypeComparison comparison = CompareWithType(row.ratings, row.type);
    EXPECT_EQ(VerdictsOf(comparison), row.verdicts);
    EXPECT_EQ(comparison.Agreeing, row.agreeing);
    EXPECT_EQ(comparison.Contradicting, row.contradicting);
    // Every rated trait either agrees or contradicts, so Rated must be their sum.
    EXPECT_EQ(comparison.Rated(), row.agreeing + row.contradicting);
}

// Type 0 (ENTP) has every left pole, type 1 (ISFP) the right pole of trait 0, type 2 (ESFJ) the
// poles 011111100000011, type 9 (ISFJ) 111100000011110, type 15 (ISTP) 110001111000110.
const ComparisonCase Cases[] = {
    {"NothingRated", 2, {}, "...............", 0, 0},
    {"AllAgreeAtFullConfidence",
     2,
     {-4, 4, 4, 4, 4, 4, 4, -4, -4, -4, -4, -4, -4, 4, 4},
     "AAAAAAAAAAAAAAA",
     15,
     0},
    {"AllAgreeAtTheLeastConfidence",
     9,
     {1, 1, 1, 1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1, -1},
     "AAAAAAAAAAAAAAA",
     15,
     0},
    {"MixedWithOpenTraits", 2, {-3, -2, 1, 2, 1, 0, 0, -1}, "ACAAA..A.......", 5, 1},
    {"MixedEverywhere", 15, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, "AACCCAAAACCCAAC", 8, 7},
    {"PlusOneAgainstALeftPole", 0, {0, 0, 0, 0, 0, 1}, ".....C.........", 0, 1},
    {"MinusOneAgainstARightPole", 1, {-1}, "C..............", 0, 1},
    {"PlusTwoAgainstALeftPole",
     0,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
     "..............C",
     0,
     1},
    {"MinusTwoAgainstARightPole", 1, {0, -2}, ".C.............", 0, 1},
    {"PlusThreeAgainstALeftPole", 0, {0, 0, 3}, "..C............", 0, 1},
    {"MinusThreeAgainstARightPole", 1, {0, 0, -3}, "..C............", 0, 1},
    {"PlusFourAgainstALeftPole", 0, {4}, "C..............", 0, 1},
    {"MinusFourAgainstARightPole", 1, {-4, -4}, "CC.............", 0, 2},
};

// The Against rows try every magnitude from 1 to 4 with both signs, so each confidence level is
// shown to contradict a pole it leans away from; each row's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Cases, TypeComparisonTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ComparisonCase>& info) {
                             return std::string(info.param.name);
                         });

// Only the sign picks the pole, whatever the magnitude.
TEST(PoleOfRatingTest, NegativeLeansLeftPositiveRight) {
    EXPECT_EQ(PoleOfRating(-4), LeftPole);
    EXPECT_EQ(PoleOfRating(-1), LeftPole);
    EXPECT_EQ(PoleOfRating(1), RightPole);
    EXPECT_EQ(PoleOfRating(4), RightPole);
}

} // namespace
} // namespace tarvel
