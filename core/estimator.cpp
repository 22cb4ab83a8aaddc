// SPDX-License-Identifier: MIT
#include "estimator.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tarvel {
namespace {

using TypeVector = std::array<double, TypeCount>;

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

RowSet MakeAllRows() {
    RowSet rows{};
    for (const RowSet& withTrait : RowsWithTrait) {
        for (int word = 0; word < RowWords; ++word) {
            rows[word] |= withTrait[word];
        }
    }
    return rows;
}

const RowSet AllRows = MakeAllRows();

bool AnyRow(const RowSet& rows) {
    std::uint64_t any = 0;
    for (const std::uint64_t word : rows) {
        any |= word;
    }
    return any != 0;
}

// FactorVectors[trait][rating + MaxRating]: every factor a rating of the trait can give.
using FactorTable = std::array<std::array<FactorVector, 2 * MaxRating + 1>, TraitCount>;

FactorTable MakeFactorTable() {
    FactorTable table;
    for (int trait = 0; trait < TraitCount; ++trait) {
        for (int rating = -MaxRating; rating <= MaxRating; ++rating) {
            TypeVector& factors = table[trait][rating + MaxRating].ofType;
            if (rating == 0) {
                factors.fill(1.0);
                continue;
            }
            const double weight = WeightOfMagnitude(rating < 0 ? -rating : rating);
            const std::int32_t ratedPole = rating > 0 ? 1 : 0;
            for (int type = 0; type < TypeCount; ++type) {
                factors[type] = TraitMatrix[trait][type] == ratedPole ? weight : 1.0 - weight;
            }
        }
    }
    return table;
}

const FactorTable FactorVectors = MakeFactorTable();

// The number of rated traits of every row at once, as bit planes of a counter from 0 to 4: adding a
// trait's row set is a few word operations where counting row by row would be 840 loops.
struct RatedCounts {
    RowSet ones{};
    RowSet twos{};
    RowSet fours{};

    explicit RatedCounts(unsigned ratedTraits) {
        for (; ratedTraits != 0; ratedTraits &= ratedTraits - 1) {
            const RowSet& added = RowsWithTrait[std::countr_zero(ratedTraits)];
            for (int word = 0; word < RowWords; ++word) {
                const std::uint64_t carry = ones[word] & added[word];
                ones[word] ^= added[word];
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
        RowSet rows{};
        for (int word = 0; word < RowWords; ++word) {
            rows[word] = (count & 4 ? fours[word] : ~fours[word]) &
                         (count & 2 ? twos[word] : ~twos[word]) &
                         (count & 1 ? ones[word] : ~ones[word]);
        }
        return rows;
    }
};

// The rows that carry the most rated traits, for at least one rated trait. When some row is rated
// throughout, those rows are all that count, and taking out the rows of the few unrated traits
// finds them faster than counting.
RowSet TakingPartRows(unsigned ratedTraits) {
    constexpr unsigned AllTraits = (1u << TraitCount) - 1;
    if (std::popcount(ratedTraits) >= BasisSize) {
        RowSet rows = AllRows;
        for (unsigned unrated = AllTraits & ~ratedTraits; unrated != 0; unrated &= unrated - 1) {
            const RowSet& without = RowsWithTrait[std::countr_zero(unrated)];
            for (int word = 0; word < RowWords; ++word) {
                rows[word] &= ~without[word];
            }
        }
        if (AnyRow(rows)) {
            return rows;
        }
    }
    const RatedCounts counts(ratedTraits);
    return counts.RowsHolding(counts.Most());
}

// Rounds a percentage from 0 to 100 to the nearest whole number, halves to the even one: adding and
// taking away 1.5 * 2^52 leaves no bits below the unit, and the default rounding breaks ties to
// even.
int RoundHalfToEven(double percent) {
    constexpr double Shift = 6755399441055744.0;
    return static_cast<int>((percent + Shift) - Shift);
}

double TotalScore(const TypeVector& scores) {
    double total = 0.0;
    for (const double score : scores) {
        total += score;
    }
    return total;
}

int PercentOf(double score, double total) {
    return RoundHalfToEven(score * 100.0 / total);
}

void ListPercentages(const TypeVector& scores, ResultList& resultList) {
    const double total = TotalScore(scores);
    std::array<ResultEntry, TypeCount> entries;
    std::size_t count = 0;
    for (int type = 0; type < TypeCount; ++type) {
        const double score = scores[type];
        if (score > 0.0) {
            entries[count++] = {PercentOf(score, total), type};
        }
    }
    resultList.Assign({entries.data(), count});
}

// With nothing rated every row takes part and every factor is 1.0: each type scores 840.
struct NothingRatedEstimate {
    TypeVector scores;
    ResultList resultList;

    NothingRatedEstimate() {
        scores.fill(static_cast<double>(BasisCount));
        ListPercentages(scores, resultList);
    }
};

const NothingRatedEstimate& NothingRated() {
    static const NothingRatedEstimate estimate;
    return estimate;
}

} // namespace

TypeEstimator::TypeEstimator() : kernel_(RunnableKernels().front().score) {}

void TypeEstimator::EstimateTypes(std::string_view ratingText, ResultList& resultList) {
    ParseRatings(ratingText);
    ListTypes(resultList);
}

void TypeEstimator::EstimateTypes(const RatingArray& ratings, ResultList& resultList) {
    TakeRatings(ratings);
    ListTypes(resultList);
}

void TypeEstimator::TakeRatings(const RatingArray& ratings) {
    for (int trait = 0; trait < TraitCount; ++trait) {
        ratings_[trait] = std::clamp(ratings[trait], -MaxRating, MaxRating);
    }
}

void TypeEstimator::ListTypes(ResultList& resultList) {
    if (ScoreTypes()) {
        ListPercentages(typeScores_, resultList);
    } else {
        resultList = NothingRated().resultList;
    }
}

void TypeEstimator::EstimatePercentages(std::string_view ratingText, TypePercentages& percentages) {
    ParseRatings(ratingText);
    FillPercentages(percentages);
}

void TypeEstimator::EstimatePercentages(const RatingArray& ratings, TypePercentages& percentages) {
    TakeRatings(ratings);
    FillPercentages(percentages);
}

void TypeEstimator::FillPercentages(TypePercentages& percentages) {
    ScoreTypes();
    const double total = TotalScore(typeScores_);
    for (int type = 0; type < TypeCount; ++type) {
        const double score = typeScores_[type];
        percentages[type] =
            score > 0.0 ? static_cast<std::int8_t>(PercentOf(score, total)) : NoPercentage;
    }
}

bool TypeEstimator::ParsePlainRatings(std::string_view ratingText) {
    if (ratingText.size() > MaxRatingTextLength) {
        return false;
    }
    // The zero bytes after the text fail every test below, so the scan needs no bounds checks;
    // the tests are gathered and looked at once, and the signs are taken without branches.
    std::array<char, MaxRatingTextLength + 3> text{};
    std::memcpy(text.data(), ratingText.data(), ratingText.size());
    RatingArray ratings;
    const char* next = text.data();
    bool plain = true;
    for (int trait = 0; trait < TraitCount; ++trait) {
        const int negative = *next == '-' ? 1 : 0;
        next += negative;
        const auto digit = static_cast<unsigned>(*next++ - '0');
        plain &= digit <= MaxRating;
        ratings[trait] = (static_cast<std::int32_t>(digit) ^ -negative) + negative;
        if (trait + 1 < TraitCount) {
            plain &= *next++ == RatingDelimiter;
        }
    }
    if (!plain || next != text.data() + ratingText.size()) {
        return false;
    }
    ratings_ = ratings;
    return true;
}

void TypeEstimator::ParseRatings(std::string_view ratingText) {
    if (ParsePlainRatings(ratingText)) {
        return;
    }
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

bool TypeEstimator::ScoreTypes() {
    ScoringInput input;
    unsigned ratedTraits = 0;
    for (int trait = 0; trait < TraitCount; ++trait) {
        const std::int32_t rating = ratings_[trait];
        ratedTraits |= (rating != 0 ? 1u : 0u) << trait;
        input.factors[trait] = &FactorVectors[trait][rating + MaxRating];
    }
    if (ratedTraits == 0) {
        const NothingRatedEstimate& estimate = NothingRated();
        influencingBases_ = BasisCount;
        typeScores_ = estimate.scores;
        return false;
    }
    // Only the bases that carry the most rated traits take part.
    const RowSet rows = TakingPartRows(ratedTraits);
    input.rows = &rows;
    influencingBases_ = kernel_(input, typeScores_);
    return true;
}

} // namespace tarvel
