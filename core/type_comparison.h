// SPDX-License-Identifier: MIT
#pragma once
// How the ratings stand to one type: for every trait, whether the rating leans to the type's pole,
// to the other pole, or is not given. It needs the tables alone, no estimate.

#include "rating_text.h"
#include "typology_tables.h"

#include <array>

namespace tarvel {

enum class TraitAgreement { Open, Agrees, Contradicts };

struct TypeComparison {
    std::array<TraitAgreement, TraitCount> Traits{};
    int Agreeing = 0;
    int Contradicting = 0;

    int Rated() const { return Agreeing + Contradicting; }
};

// The pole a rating leans to; a rating of 0 leans to none and has no use for it.
constexpr int PoleOfRating(int rating) {
    return rating > 0 ? RightPole : LeftPole;
}

TypeComparison CompareWithType(const RatingArray& ratings, int type);

} // namespace tarvel
