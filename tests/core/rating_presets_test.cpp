// SPDX-License-Identifier: MIT
// The presets: one type's poles, and the poles several types share.

#include "rating_presets.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvel {
namespace {

// Checks the rating presets. TypePreset sets every trait to one type's pole. CombinationPreset
// keeps only the traits on which all the given types sit at the same pole and leaves the rest at
// 0. The named cases run as a parameterized suite, and a loop ties the two functions together by
// requiring the combination of a single type to equal that type's preset. An empty list gives all
// zeros, and so do all sixteen types together.
struct PresetCase {
    const char* name;
    std::vector<int> types;
    RatingArray ratings;
};

class CombinationPresetTest : public testing::TestWithParam<PresetCase> {};

TEST_P(CombinationPresetTest, SetsTheSharedPoles) {
    EXPECT_EQ(CombinationPreset(GetParam().types), GetParam().ratings);
}

// Shorthands for the two poles, the slider's extremes. A preset holds only these and 0.
constexpr std::int32_t L = -MaxRating;
constexpr std::int32_t R = MaxRating;

// For {9, 1}, trait 3 is 0 because TypePreset(9) has R there while type 1 does not. Trait 0 stays
// R because the two types agree.
const PresetCase Cases[] = {
    {"NoTypeLeavesEveryTraitOpen", {}, {}},
    {"EntpAndIsfpShareTheirLeftPoles", {0, 1}, {0, 0, 0, L, L, L, 0, L, 0, 0, 0, L, L, L, 0}},
    {"EntpAndEsfjShareTheirLeftPoles", {0, 2}, {L, 0, 0, 0, 0, 0, 0, L, L, L, L, L, L, 0, 0}},
    {"IsfpAndIsfjDifferOnlyWhereRationalityEntersTheTrait",
     {9, 1},
     {R, R, R, 0, L, L, 0, L, 0, 0, R, 0, 0, 0, 0}},
    {"AllSixteenShareNothing", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {}},
};

// Each instance is named after its case, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Presets, CombinationPresetTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

TEST(TypePresetTest, SetsEveryTraitToTheTypesPole) {
    EXPECT_EQ(TypePreset(0), (RatingArray{L, L, L, L, L, L, L, L, L, L, L, L, L, L, L}));
    EXPECT_EQ(TypePreset(9), (RatingArray{R, R, R, R, L, L, L, L, L, L, R, R, R, R, L}));
}

TEST(TypePresetTest, EqualsTheCombinationOfThatTypeAlone) {
    for (int type = 0; type < TypeCount; ++type) {
        const int types[] = {type};
        EXPECT_EQ(CombinationPreset(types), TypePreset(type)) << "type " << type;
    }
}

} // namespace
} // namespace tarvel
