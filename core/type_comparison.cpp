// SPDX-License-Identifier: MIT
#include "type_comparison.h"

namespace tarvel {

TypeComparison CompareWithType(const RatingArray& ratings, int type) {
    TypeComparison comparison;
    for (int trait = 0; trait < TraitCount; ++trait) {
        const int rating = ratings[trait];
        // A rating of 0 leaves the trait Open, the value Traits{} starts with, and counts in
        // neither total.
        if (rating == 0)
            continue;
        // Only the rating's sign matters, so +1 and +4 both lean to the right pole.
        if (PoleOfRating(rating) == TraitMatrix[trait][type]) {
            comparison.Traits[trait] = TraitAgreement::Agrees;
            ++comparison.Agreeing;
        } else {
            comparison.Traits[trait] = TraitAgreement::Contradicts;
            ++comparison.Contradicting;
        }
    }
    return comparison;
}

} // namespace tarvel
