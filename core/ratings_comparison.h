// SPDX-License-Identifier: MIT
#pragma once
// Several ratings of one person side by side: on each trait, where every rating leans and whether
// the raters agree; for every rating, its leading types as the window lists them; and the types
// that every rating places among its three most probable, the common answer.

#include "estimator.h"
#include "rating_text.h"
#include "typology_tables.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace tarvel {

// How the ratings of one trait stand to each other.
enum class TraitAccord {
    Unrated,   // no rating leans either way
    Unanimous, // every rating leans to the same pole
    Partial,   // the ratings that lean share a pole; the others leave the trait at 0
    Majority,  // the ratings lean both ways, at least MajorityShare of them to one pole
    Split,     // the ratings lean both ways, neither pole with a clear majority
};

// A clear majority: at least three of every four ratings that lean, so 3 against 1 is one and 2
// against 1 is a split, and one dissenter among many does not make a trait look disputed.
inline constexpr int MajorityNumerator = 3;
inline constexpr int MajorityDenominator = 4;

struct TraitComparison {
    int leftCount = 0; // ratings that lean to the left pole
    int rightCount = 0;
    int unratedCount = 0;
    TraitAccord accord = TraitAccord::Unrated;

    int Leaning() const { return leftCount + rightCount; }
    // Some ratings lean to each pole.
    bool Disputed() const {
        return accord == TraitAccord::Majority || accord == TraitAccord::Split;
    }
    // The pole most leaning ratings take; the left one on a tie.
    int LeadingPole() const { return rightCount > leftCount ? RightPole : LeftPole; }
    int LeadingCount() const { return std::max(leftCount, rightCount); }
    // The leading pole's share of the leaning ratings in whole percent, 0 when none lean.
    int LeadingPercent() const;
};
TraitComparison CompareTrait(std::span<const RatingArray> ratings, int trait);

// A type as the result list shows it: its index and its whole percentage.
struct ListedType {
    int type = 0;
    int percent = 0;

    friend bool operator==(const ListedType&, const ListedType&) = default;
};

// One rating's estimate as far as the comparison needs it, each list in the window's order (most
// probable first, equal percentages in type order).
struct RatingEstimate {
    std::vector<ListedType> leading;  // the types at the highest percentage
    std::vector<ListedType> topThree; // the types that fewer than three listed types stand above
};

RatingEstimate EstimateRating(const RatingArray& ratings, TypeEstimator& estimator);

struct RatingsComparison {
    std::array<TraitComparison, TraitCount> traits{};
    std::vector<RatingEstimate> estimates; // one per rating, in the order given
    // The types in every rating's three most probable, the highest sum of percentages first,
    // equal sums in type order; empty without ratings.
    std::vector<int> commonAnswer;
    // The types every rating leads with, in type order; empty without ratings.
    std::vector<int> commonLeading;
    // How many ratings lead with each type; a rating whose top is shared leads with each.
    std::array<int, TypeCount> leadingRatings{};
    // The types most ratings lead with, in type order, and how many those are; empty without
    // ratings.
    std::vector<int> mostLeading;
    int mostLeadingRatings = 0;
};

RatingsComparison CompareRatings(std::span<const RatingArray> ratings);

} // namespace tarvel
