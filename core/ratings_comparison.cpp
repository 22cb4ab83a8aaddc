// SPDX-License-Identifier: MIT
#include "ratings_comparison.h"

#include "result_list.h"

#include <algorithm>
#include <charconv>

namespace tarvel {
namespace {

constexpr int TopCount = 3;

int PercentOf(const ResultEntry& entry) {
    const std::string_view text = entry.Text();
    const std::size_t digits = text.find_first_not_of(' ');
    int percent = 0;
    std::from_chars(text.data() + digits, text.data() + text.size(), percent);
    return percent;
}

} // namespace

TraitComparison CompareTrait(std::span<const RatingArray> ratings, int trait) {
    TraitComparison comparison;
    for (const RatingArray& rating : ratings) {
        const int value = rating[trait];
        ++(value < 0   ? comparison.leftCount
           : value > 0 ? comparison.rightCount
                       : comparison.unratedCount);
    }
    if (comparison.leftCount > 0 && comparison.rightCount > 0)
        comparison.accord = TraitAccord::Disputed;
    else if (comparison.leftCount + comparison.rightCount == 0)
        comparison.accord = TraitAccord::Unrated;
    else
        comparison.accord =
            comparison.unratedCount == 0 ? TraitAccord::Unanimous : TraitAccord::Partial;
    return comparison;
}

// The list is ascending, so the window's order walks it from the last entry; equal percentages
// have equal texts there.
RatingEstimate EstimateRating(const RatingArray& ratings, TypeEstimator& estimator) {
    ResultList resultList;
    estimator.EstimateTypes(ComposeRatingText(ratings), resultList);
    RatingEstimate estimate;
    int above = 0;     // listed types with a higher percentage than the current one
    int previous = -1; // the percentage of the type before, none at first
    int listedSoFar = 0;
    for (auto entry = resultList.end(); entry != resultList.begin();) {
        --entry;
        const ListedType listed{entry->Type, PercentOf(*entry)};
        if (listed.percent != previous)
            above = listedSoFar;
        previous = listed.percent;
        ++listedSoFar;
        if (above >= TopCount)
            break;
        if (above == 0)
            estimate.leading.push_back(listed);
        estimate.topThree.push_back(listed);
    }
    return estimate;
}

RatingsComparison CompareRatings(std::span<const RatingArray> ratings) {
    RatingsComparison comparison;
    for (int trait = 0; trait < TraitCount; ++trait)
        comparison.traits[trait] = CompareTrait(ratings, trait);
    TypeEstimator estimator;
    std::array<int, TypeCount> placings{};
    std::array<int, TypeCount> leads{};
    std::array<int, TypeCount> percentSums{};
    for (const RatingArray& rating : ratings) {
        RatingEstimate& estimate =
            comparison.estimates.emplace_back(EstimateRating(rating, estimator));
        for (const ListedType& listed : estimate.topThree) {
            ++placings[listed.type];
            percentSums[listed.type] += listed.percent;
        }
        for (const ListedType& listed : estimate.leading)
            ++leads[listed.type];
    }
    const int everyRating = static_cast<int>(ratings.size());
    for (int type = 0; type < TypeCount && everyRating > 0; ++type) {
        if (placings[type] == everyRating)
            comparison.commonAnswer.push_back(type);
        if (leads[type] == everyRating)
            comparison.commonLeading.push_back(type);
    }
    std::stable_sort(comparison.commonAnswer.begin(), comparison.commonAnswer.end(),
                     [&](int a, int b) { return percentSums[a] > percentSums[b]; });
    return comparison;
}

} // namespace tarvel
