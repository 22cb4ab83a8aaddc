// SPDX-License-Identifier: MIT
#include "agreement_alpha.h"

#include <algorithm>

namespace tarvel {
namespace {

// How often each value stands in each unit, the values in ascending order.
using UnitCounts = std::vector<std::vector<int>>;

// From the coincidence matrix o and its margins n: alpha = 1 - (n - 1) Σ o·δ² / Σ n_c·n_k·δ², with
// the ordinal δ(c, k) = Σ_{g=c..k} n_g - (n_c + n_k) / 2.
std::optional<double> AlphaOfCounts(const UnitCounts& units, std::size_t valueCount) {
    std::vector<std::vector<double>> coincidences(valueCount, std::vector<double>(valueCount));
    for (const std::vector<int>& counts : units) {
        int paired = 0;
        for (const int count : counts)
            paired += count;
        if (paired < 2)
            continue;
        for (std::size_t c = 0; c < valueCount; ++c) {
            for (std::size_t k = 0; k < valueCount; ++k) {
                const int pairs = counts[c] * (counts[k] - (c == k ? 1 : 0));
                coincidences[c][k] += static_cast<double>(pairs) / (paired - 1);
            }
        }
    }
    std::vector<double> margins(valueCount);
    double total = 0;
    for (std::size_t c = 0; c < valueCount; ++c) {
        for (const double o : coincidences[c])
            margins[c] += o;
        total += margins[c];
    }
    if (total <= 1)
        return std::nullopt;
    double observed = 0, expected = 0;
    for (std::size_t c = 0; c < valueCount; ++c) {
        double between = 0; // Σ n_g for g from c to k
        for (std::size_t k = c; k < valueCount; ++k) {
            between += margins[k];
            const double delta = between - (margins[c] + margins[k]) / 2;
            const double squared = delta * delta;
            // δ is symmetric and 0 on the diagonal, so each pair above it counts twice.
            observed += 2 * coincidences[c][k] * squared;
            expected += 2 * margins[c] * margins[k] * squared;
        }
    }
    if (expected == 0)
        return std::nullopt;
    return 1 - (total - 1) * observed / expected;
}

} // namespace

std::optional<double> OrdinalAlpha(std::span<const std::vector<int>> units) {
    std::vector<int> values;
    for (const std::vector<int>& unit : units)
        values.insert(values.end(), unit.begin(), unit.end());
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    UnitCounts counts(units.size(), std::vector<int>(values.size()));
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        for (const int value : units[unit]) {
            const auto rank =
                std::lower_bound(values.begin(), values.end(), value) - values.begin();
            ++counts[unit][rank];
        }
    }
    return AlphaOfCounts(counts, values.size());
}

// The ratings -4 to -1 and 1 to 4 in order, as ranks 0 to 7.
AgreementAlpha TraitsAlpha(std::span<const RatingArray> ratings) {
    constexpr int ValueCount = 2 * MaxRating;
    const auto rank = [](int rating) { return rating < 0 ? rating + MaxRating : rating + 3; };
    UnitCounts counts(TraitCount, std::vector<int>(ValueCount));
    std::vector<int> rated(TraitCount);
    for (const RatingArray& rating : ratings) {
        for (int trait = 0; trait < TraitCount; ++trait) {
            if (rating[trait] != 0) {
                ++counts[trait][rank(rating[trait])];
                ++rated[trait];
            }
        }
    }
    AgreementAlpha result;
    for (const RatingArray& rating : ratings) {
        bool paired = false;
        for (int trait = 0; trait < TraitCount; ++trait) {
            if (rating[trait] != 0 && rated[trait] >= 2) {
                paired = true;
                ++result.ratings;
            }
        }
        result.raters += paired ? 1 : 0;
    }
    result.alpha = AlphaOfCounts(counts, ValueCount);
    return result;
}

} // namespace tarvel
