// SPDX-License-Identifier: MIT
#include "literal_estimator.h"

#include "rating_text.h"
#include "typology_tables.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tarvel::reference {

// Works in three passes: reads the ratings, finds the largest number of rated traits any basis row
// holds, then sums per-type products over just the rows holding that many.
LiteralEstimate EstimateTypesLiterally(std::string_view ratingText, ResultList& resultList) {
    LiteralEstimate estimate;
    std::array<std::int32_t, TraitCount> ratings{};
    std::array<double, TypeCount>& typeScores = estimate.typeScores;

    // Splitting starts at position 1, and the loop ends when NextField leaves `more` empty. Fields
    // past TraitCount are counted but not stored, so traits without a field stay 0, which means
    // unrated.
    std::size_t position = 1;
    int counter = 0;
    std::string more;
    std::string field;
    for (;;) {
        NextField(ratingText, RatingDelimiter, position, more, field);
        if (more.empty()) {
            break;
        }
        if (counter < TraitCount) {
            ratings[counter] = FieldRating(field);
        }
        ++counter;
    }

    // target ends as the greatest count of nonzero ratings in any row; the search stops once a row
    // reaches BasisSize, since no row can hold more.
    int target = 0;
    for (const Basis& row : BasisTable) {
        int count = 0;
        for (const std::int32_t trait : row) {
            if (ratings[trait] != 0) {
                ++count;
            }
            if (count > target) {
                target = count;
            }
        }
        if (target == BasisSize) {
            break;
        }
    }

    // With all ratings zero, target is 0, so every row qualifies and each type adds exactly 1 per
    // row.
    for (const Basis& row : BasisTable) {
        const Basis currentBasis = row;
        int count = 0;
        for (const std::int32_t trait : currentBasis) {
            count += ratings[trait] != 0 ? 1 : 0;
        }
        if (count != target) {
            continue;
        }
        ++estimate.influencingBases;
        for (int type = 0; type < TypeCount; ++type) {
            // c is multiplied by w where the type's pole in TraitMatrix (0 left, 1 right) matches
            // the rating's sign, and by 1 − w otherwise. Zero ratings leave c as it is, and once c
            // is 0 no further factor can change it.
            double c = 1.0;
            for (const std::int32_t trait : currentBasis) {
                if (c == 0.0) {
                    break;
                }
                const std::int32_t rating = ratings[trait];
                if (rating == 0) {
                    continue;
                }
                // Indexing needs |rating| to run from 1 to the size of ConfidenceWeight.
                const double w = ConfidenceWeight[std::abs(rating) - 1];
                const bool agrees = (TraitMatrix[trait][type] == 0 && rating < 0) ||
                                    (TraitMatrix[trait][type] == 1 && rating > 0);
                c = agrees ? c * w : (1 - w) * c;
            }
            typeScores[type] += c;
        }
    }

    double total = 0.0;
    for (const double score : typeScores) {
        total += score;
    }
    // Types scoring zero get no entry. The division runs only when some score is positive, so
    // total is never zero there. lrint rounds each share, so sixteen equal scores give 6.25,
    // listed as 6, and the listed shares need not sum to 100.
    resultList.Clear();
    for (int type = 0; type < TypeCount; ++type) {
        if (typeScores[type] > 0.0) {
            const long percent = std::lrint(typeScores[type] * 100 / total);
            resultList.Add({static_cast<int>(percent), type});
        }
    }
    return estimate;
}

} // namespace tarvel::reference
