// SPDX-License-Identifier: MIT
#include "ratings_comparison.h"

#include <algorithm>

namespace tarvel {
namespace {

// topThree may hold more than three types, since the loop stops only at a type that three or more
// listed types stand above.
constexpr int TopCount = 3;

TraitAccord AccordOf(const TraitComparison& trait) {
    if (trait.Leaning() == 0)
        return TraitAccord::Unrated;
    if (trait.leftCount == 0 || trait.rightCount == 0)
        return trait.unratedCount == 0 ? TraitAccord::Unanimous : TraitAccord::Partial;
    // Cross-multiplied to stay in integers: 3 against 1 gives 12 >= 12, a majority, while 5
    // against 2 gives 20 >= 21, false, a split.
    return trait.LeadingCount() * MajorityDenominator >= trait.Leaning() * MajorityNumerator
               ? TraitAccord::Majority
               : TraitAccord::Split;
}

} // namespace

int TraitComparison::LeadingPercent() const {
    const int leaning = Leaning();
    // Whole percent rounded half up: 2 of 3 gives (400 + 3) / 6 = 67.
    return leaning == 0 ? 0 : (200 * LeadingCount() + leaning) / (2 * leaning);
}

TraitComparison CompareTrait(std::span<const RatingArray> ratings, int trait) {
    TraitComparison comparison;
    for (const RatingArray& rating : ratings) {
        const int value = rating[trait];
        // The sign alone decides which of the three counters grows.
        ++(value < 0   ? comparison.leftCount
           : value > 0 ? comparison.rightCount
                       : comparison.unratedCount);
    }
    comparison.accord = AccordOf(comparison);
    return comparison;
}

// The window's order: the highest percentage first, equal percentages in type order.
RatingEstimate EstimateRating(const RatingArray& ratings, TypeEstimator& estimator) {
    TypePercentages percentages;
    estimator.EstimatePercentages(ratings, percentages);
    std::array<ListedType, TypeCount> listed;
    std::size_t count = 0;
    for (int type = 0; type < TypeCount; ++type) {
        // Types the estimator leaves at NoPercentage are not listed.
        if (percentages[type] != NoPercentage)
            listed[count++] = {type, percentages[type]};
    }
    // listed was filled in type order, so the stable sort keeps equal percentages in type order.
    std::stable_sort(
        listed.begin(), listed.begin() + count,
        [](const ListedType& a, const ListedType& b) { return a.percent > b.percent; });
    RatingEstimate estimate;
    int above = 0; // listed types with a higher percentage than the current one
    for (std::size_t index = 0; index < count; ++index) {
        // above moves only where the percentage drops, to the number of entries before it. With
        // 50, 30, 30, 30, 20 it goes 0, 1, 1, 1, 4, so four types enter topThree and 20 ends the
        // loop.
        if (index > 0 && listed[index].percent != listed[index - 1].percent)
            above = static_cast<int>(index);
        if (above >= TopCount)
            break;
        if (above == 0)
            estimate.leading.push_back(listed[index]);
        estimate.topThree.push_back(listed[index]);
    }
    return estimate;
}

RatingsComparison CompareRatings(std::span<const RatingArray> ratings) {
    RatingsComparison comparison;
    for (int trait = 0; trait < TraitCount; ++trait)
        comparison.traits[trait] = CompareTrait(ratings, trait);
    TypeEstimator estimator;
    std::array<int, TypeCount> placings{};
    std::array<int, TypeCount> percentSums{};
    for (const RatingArray& rating : ratings) {
        RatingEstimate& estimate =
            comparison.estimates.emplace_back(EstimateRating(rating, estimator));
        // A type is listed at most once per rating, so a count equal to the number of ratings
        // means every rating places it.
        for (const ListedType& listed : estimate.topThree) {
            ++placings[listed.type];
            percentSums[listed.type] += listed.percent;
        }
        for (const ListedType& listed : estimate.leading)
            ++comparison.leadingRatings[listed.type];
    }
    const int everyRating = static_cast<int>(ratings.size());
    // With no ratings the loop does not run, and the three lists stay empty.
    for (int type = 0; type < TypeCount && everyRating > 0; ++type) {
        if (placings[type] == everyRating)
            comparison.commonAnswer.push_back(type);
        const int leads = comparison.leadingRatings[type];
        if (leads == everyRating)
            comparison.commonLeading.push_back(type);
        // A larger count restarts the list. While the maximum is still 0, types that no rating
        // leads with are collected too.
        if (leads > comparison.mostLeadingRatings) {
            comparison.mostLeadingRatings = leads;
            comparison.mostLeading.clear();
        }
        if (leads == comparison.mostLeadingRatings)
            comparison.mostLeading.push_back(type);
    }
    // commonAnswer was filled in type order, which the stable sort keeps for equal sums.
    std::stable_sort(comparison.commonAnswer.begin(), comparison.commonAnswer.end(),
                     [&](int a, int b) { return percentSums[a] > percentSums[b]; });
    return comparison;
}

} // namespace tarvel
