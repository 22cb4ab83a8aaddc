// SPDX-License-Identifier: MIT
#include "rating_presets.h"

#include "typology_tables.h"

#include <optional>

namespace tarvel {
namespace {

// The rating of full confidence in a pole: -4 for the left one, +4 for the right one.
std::int32_t PoleExtreme(int pole) {
    return pole == RightPole ? MaxRating : -MaxRating;
}

std::optional<int> CommonPole(int trait, std::span<const int> types) {
    std::optional<int> common;
    for (int type : types) {
        const int pole = TraitMatrix[trait][type];
        if (!common)
            common = pole;
        else if (pole != *common)
            return std::nullopt;
    }
    return common;
}

} // namespace

RatingArray TypePreset(int type) {
    RatingArray ratings{};
    for (int trait = 0; trait < TraitCount; ++trait)
        ratings[trait] = PoleExtreme(TraitMatrix[trait][type]);
    return ratings;
}

RatingArray CombinationPreset(std::span<const int> types) {
    RatingArray ratings{};
    for (int trait = 0; trait < TraitCount; ++trait) {
        const std::optional<int> pole = CommonPole(trait, types);
        ratings[trait] = pole ? PoleExtreme(*pole) : 0;
    }
    return ratings;
}

} // namespace tarvel
