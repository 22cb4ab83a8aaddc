// SPDX-License-Identifier: MIT
// The tables checked against the rules they come from, not against copies of themselves.

#include "typology_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace tarvel {
namespace {

// Whether the sixteen types show sixteen different pole patterns on the four traits.
bool TellsTypesApart(const Basis& traits) {
    // Reads a type's poles on the given traits as the bits of one number, e.g. poles 1,0,1,1 give
    // 1, 2, 5, then 11; sixteen different numbers mean every type is told apart.
    std::set<int> patterns;
    for (int type = 0; type < TypeCount; ++type) {
        int pattern = 0;
        for (const int trait : traits) {
            pattern = pattern * 2 + TraitMatrix[trait][type];
        }
        patterns.insert(pattern);
    }
    return patterns.size() == TypeCount;
}

TEST(BasisTable, HoldsExactlyTheFourTraitSetsThatTellTypesApart) {
    const std::set<Basis> rows(BasisTable.begin(), BasisTable.end());
    EXPECT_EQ(rows.size(), BasisCount) << "rows repeat";
    int qualifying = 0;
    // Visits each four-trait set once, in ascending order, which makes C(15, 4) = 1365 sets for 15
    // traits, and asks that the table hold a set exactly when that set tells types apart.
    for (int d = 3; d < TraitCount; ++d)
        for (int c = 0; c < d; ++c)
            for (int b = 0; b < c; ++b)
                for (int a = 0; a < b; ++a) {
                    const Basis set = {a, b, c, d};
                    const bool apart = TellsTypesApart(set);
                    qualifying += apart ? 1 : 0;
                    EXPECT_EQ(rows.count(set) == 1, apart) << a << b << c << d;
                }
    EXPECT_EQ(qualifying, BasisCount);
}

TEST(BasisTable, RowsAreAscendingAndInColexicographicOrder) {
    const auto colexLess = [](const Basis& x, const Basis& y) {
        // Colexicographic: compared from the last element back, so {0,2,3,4} comes before
        // {1,2,3,4}, which comes before {0,1,3,5}.
        return std::lexicographical_compare(x.rbegin(), x.rend(), y.rbegin(), y.rend());
    };
    for (int row = 0; row < BasisCount; ++row) {
        EXPECT_TRUE(std::is_sorted(BasisTable[row].begin(), BasisTable[row].end()));
        if (row > 0) {
            EXPECT_TRUE(colexLess(BasisTable[row - 1], BasisTable[row])) << "row " << row;
        }
    }
}

TEST(BasisTable, BeginsAndEndsWithTheKnownRows) {
    const std::vector<Basis> first = {{0, 1, 2, 3}, {0, 2, 3, 4}, {1, 2, 3, 4},
                                      {0, 1, 3, 5}, {1, 2, 3, 5}, {0, 3, 4, 5},
                                      {1, 3, 4, 5}, {2, 3, 4, 5}, {0, 1, 2, 6}};
    const std::vector<Basis> last = {
        {7, 12, 13, 14}, {8, 12, 13, 14}, {10, 12, 13, 14}, {11, 12, 13, 14}};
    // Membership and ordering, checked above, already fix every row; these ends are samples a
    // reader can check by eye.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), BasisTable.begin()));
    EXPECT_TRUE(std::equal(last.begin(), last.end(), BasisTable.end() - last.size()));
}

TEST(BasisTable, EveryTraitStandsInTheSameNumberOfRows) {
    std::array<int, TraitCount> rowsWithTrait{};
    for (const Basis& row : BasisTable)
        for (const int trait : row)
            ++rowsWithTrait[trait];
    for (int trait = 0; trait < TraitCount; ++trait) {
        // With four traits per row and 224 rows per trait, the table holds 15 × 224 / 4 = 840
        // rows.
        EXPECT_EQ(rowsWithTrait[trait], 224) << "trait " << trait;
    }
}

TEST(TraitMatrix, DerivedTraitsAreTheExclusiveOrOfTheirBaseTraits) {
    const std::array<std::vector<int>, TraitCount> combinations = {{
        {0},
        {1},
        {2},
        {3},
        {0, 1},
        {0, 2},
        {0, 3},
        {1, 2},
        {1, 3},
        {2, 3},
        {0, 1, 2},
        {0, 1, 3},
        {0, 2, 3},
        {1, 2, 3},
        {0, 1, 2, 3},
    }};
    // Traits 4 to 14 are exclusive-ors of the base traits 0 to 3, one for each combination of two
    // or more; e.g. base poles 1,0,1,1 give trait 14 the pole 1 ^ 0 ^ 1 ^ 1 = 1.
    for (int trait = 0; trait < TraitCount; ++trait)
        for (int type = 0; type < TypeCount; ++type) {
            int pole = 0;
            for (const int base : combinations[trait])
                pole ^= TraitMatrix[base][type];
            EXPECT_EQ(TraitMatrix[trait][type], pole) << "trait " << trait << " type " << type;
        }
}

TEST(TraitMatrix, BaseTraitsAloneSelectEachType) {
    // Sixteen types and four two-pole traits allow sixteen patterns, so each pattern belongs to
    // one type.
    EXPECT_TRUE(TellsTypesApart({0, 1, 2, 3}));
}

std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(TypeNames, FitTheirCapacityInCharacters) {
    std::size_t longest = 0;
    for (const std::string_view name : TypeNames) {
        EXPECT_LE(CharacterCount(name), static_cast<std::size_t>(TypeNameCapacity)) << name;
        longest = std::max(longest, CharacterCount(name));
    }
    // Beyond the capacity bound, the longest name is pinned to index 5 at 20 characters.
    EXPECT_EQ(longest, CharacterCount(TypeNames[5]));
    EXPECT_EQ(CharacterCount(TypeNames[5]), 20u);
}

} // namespace
} // namespace tarvel
