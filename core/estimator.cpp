// SPDX-License-Identifier: MIT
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

using TypeVector = std::array<double, TypeCount>;
// Factors[t][y]: what a rating of trait t contributes to type y's product.
using Factors = std::array<TypeVector, TraitCount>;

// A set of BasisTable rows, bit r standing for row r.
constexpr int RowWords = (BasisCount + 63) / 64;
using RowSet = std::array<std::uint64_t, RowWords>;

std::array<RowSet, TraitCount> MakeRowsWithTrait() {
    std::array<RowSet, TraitCount> rows{};
    for (int row = 0; row < BasisCount; ++row) {
        for (const std::int32_t trait : BasisTable[row]) {
            rows[trait][row / 64] |= std::uint64_t{1} << (row % 64);
        }
    }
    return rows;
}

const std::array<RowSet, TraitCount> RowsWithTrait = MakeRowsWithTrait();

// The number of rated traits of every row at once, as bit planes of a counter from 0 to 4: adding a
// trait's row set is a few word operations where counting row by row would be 840 loops.
struct RatedCounts {
    RowSet ones{};
    RowSet twos{};
    RowSet fours{};

    explicit RatedCounts(const RatingArray& ratings) {
        for (int trait = 0; trait < TraitCount; ++trait) {
            if (ratings[trait] == 0) {
                continue;
            }
            for (int word = 0; word < RowWords; ++word) {
                const std::uint64_t added = RowsWithTrait[trait][word];
                const std::uint64_t carry = ones[word] & added;
                ones[word] ^= added;
                fours[word] |= twos[word] & carry;
                twos[word] ^= carry;
            }
        }
    }

    // The largest number of rated traits that any row holds.
    int Most() const {
        std::uint64_t four = 0, three = 0, two = 0, one = 0;
        for (int word = 0; word < RowWords; ++word) {
            four |= fours[word];
            three |= twos[word] & ones[word];
            two |= twos[word];
            one |= ones[word];
        }
        return four ? 4 : three ? 3 : two ? 2 : one ? 1 : 0;
    }

    // The rows that hold exactly `count` rated traits, for a count of at least 1.
    RowSet RowsHolding(int count) const {
        RowSet rows;
        for (int word = 0; word < RowWords; ++word) {
            rows[word] = (count & 4 ? fours[word] : ~fours[word]) &
                         (count & 2 ? twos[word] : ~twos[word]) &
                         (count & 1 ? ones[word] : ~ones[word]);
        }
        return rows;
    }
};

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
    std::size_t position = 1;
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
    // Only the bases that carry the most rated traits take part.
    const RatedCounts counts(ratings_);
    const int target = counts.Most();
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

    // The rated traits of each taking part row, in row order.
    std::array<std::uint8_t, BasisCount * BasisSize> ratedTraits;
    std::uint8_t* next = ratedTraits.data();
    const RowSet rows = counts.RowsHolding(target);
    for (int word = 0; word < RowWords; ++word) {
        for (std::uint64_t bits = rows[word]; bits != 0; bits &= bits - 1) {
            const int row = word * 64 + std::countr_zero(bits);
            ++influencingBases_;
            for (const std::int32_t trait : BasisTable[row]) {
                if (ratings_[trait] != 0) {
                    *next++ = static_cast<std::uint8_t>(trait);
                }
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
