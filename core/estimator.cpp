#include "estimator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

// The scoring loop runs over all sixteen types at once; on x86-64 it is also built for AVX2 and the
// better copy is picked at load time, so the binary still runs on any x86-64.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__gnu_linux__)
#define TARVEL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TARVEL_VECTOR_CLONES
#endif

namespace tarvel {
namespace {

using TraitMask = std::uint16_t;
using TypeVector = std::array<double, TypeCount>;
// Factors[t][y]: what a rating of trait t contributes to type y's product.
using Factors = std::array<TypeVector, TraitCount>;

std::array<TraitMask, BasisCount> MakeBasisMasks() {
    std::array<TraitMask, BasisCount> masks{};
    for (int row = 0; row < BasisCount; ++row) {
        for (const std::int32_t trait : BasisTable[row]) {
            masks[row] |= static_cast<TraitMask>(1u << trait);
        }
    }
    return masks;
}

const std::array<TraitMask, BasisCount> BasisMasks = MakeBasisMasks();

int RatedTraitsOf(int row, TraitMask rated) {
    return std::popcount<unsigned>(BasisMasks[row] & rated);
}

// The product of each type's factors over one basis, added to its score. The factors are taken in
// row order and the products summed in row order, so every score is the same double as multiplying
// a 1.0 by each factor in turn; an unrated trait's factor would be 1.0 and is left out.
template <int RatedPerRow>
[[gnu::always_inline]] inline void AddProducts(const std::uint8_t* traits, int rowCount,
                                               const Factors& factors, TypeVector& scores) {
    TypeVector sums{};
    for (int row = 0; row < rowCount; ++row, traits += RatedPerRow) {
        for (int type = 0; type < TypeCount; ++type) {
            double product = factors[traits[0]][type];
            for (int k = 1; k < RatedPerRow; ++k) {
                product *= factors[traits[k]][type];
            }
            sums[type] += product;
        }
    }
    scores = sums;
}

TARVEL_VECTOR_CLONES void AddBasisProducts(int ratedPerRow, const std::uint8_t* traits,
                                           int rowCount, const Factors& factors,
                                           TypeVector& scores) {
    switch (ratedPerRow) {
    case 1:
        AddProducts<1>(traits, rowCount, factors, scores);
        break;
    case 2:
        AddProducts<2>(traits, rowCount, factors, scores);
        break;
    case 3:
        AddProducts<3>(traits, rowCount, factors, scores);
        break;
    default:
        AddProducts<4>(traits, rowCount, factors, scores);
        break;
    }
}

std::array<char, PercentTextLength> FormatPercent(int percent) {
    std::array<char, PercentTextLength> text = {' ', ' ', ' '};
    std::size_t digit = text.size();
    do {
        text[--digit] = static_cast<char>('0' + percent % 10);
        percent /= 10;
    } while (percent > 0 && digit > 0);
    return text;
}

} // namespace

std::string InfluencingBasesText(std::int32_t influencingBases) {
    return "Число влияющих базисов: " + std::to_string(influencingBases) + " из " +
           std::to_string(BasisCount);
}

void TypeEstimator::EstimateTypes(std::string_view ratingText, ResultList& resultList) {
    influencingBases_ = 0;
    ParseRatings(ratingText);
    ScoreTypes();
    ListPercentages(resultList);
}

void TypeEstimator::ParseRatings(std::string_view ratingText) {
    int position = 1;
    std::string more;
    std::string field;
    // Fields past the fifteenth have no rating to go to.
    for (int trait = 0; trait < TraitCount; ++trait) {
        NextField(ratingText, RatingDelimiter, position, more, field);
        if (more.empty()) {
            break;
        }
        ratings_[trait] = FieldRating(field);
    }
}

void TypeEstimator::ScoreTypes() {
    TraitMask rated = 0;
    for (int trait = 0; trait < TraitCount; ++trait) {
        if (ratings_[trait] != 0) {
            rated |= static_cast<TraitMask>(1u << trait);
        }
    }

    // Only the bases that carry the most rated traits take part.
    int target = 0;
    for (int row = 0; row < BasisCount && target < BasisSize; ++row) {
        target = std::max(target, RatedTraitsOf(row, rated));
    }

    if (target == 0) {
        influencingBases_ = BasisCount;
        typeScores_.fill(static_cast<double>(BasisCount));
        return;
    }

    Factors factors;
    for (int trait = 0; trait < TraitCount; ++trait) {
        const std::int32_t rating = ratings_[trait];
        if (rating == 0) {
            continue;
        }
        const double weight = WeightOfMagnitude(std::abs(rating));
        const std::int32_t ratedPole = rating > 0 ? 1 : 0;
        for (int type = 0; type < TypeCount; ++type) {
            factors[trait][type] = TraitMatrix[trait][type] == ratedPole ? weight : 1.0 - weight;
        }
    }

    std::array<std::uint8_t, BasisCount * BasisSize> ratedTraits;
    std::uint8_t* next = ratedTraits.data();
    for (int row = 0; row < BasisCount; ++row) {
        if (RatedTraitsOf(row, rated) != target) {
            continue;
        }
        ++influencingBases_;
        for (const std::int32_t trait : BasisTable[row]) {
            if (ratings_[trait] != 0) {
                *next++ = static_cast<std::uint8_t>(trait);
            }
        }
    }
    AddBasisProducts(target, ratedTraits.data(), influencingBases_, factors, typeScores_);
}

void TypeEstimator::ListPercentages(ResultList& resultList) const {
    double total = 0.0;
    for (const double score : typeScores_) {
        total += score;
    }
    resultList.Clear();
    for (int type = 0; type < TypeCount; ++type) {
        const double score = typeScores_[type];
        if (score > 0.0) {
            // nearbyint rounds exact halves to the even neighbour.
            const auto percent = static_cast<int>(std::nearbyint(score * 100.0 / total));
            resultList.Add({FormatPercent(percent), type});
        }
    }
}

} // namespace tarvel
