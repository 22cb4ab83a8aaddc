// SPDX-License-Identifier: MIT
#pragma once
// The estimator's steps written out one by one, without any precomputation: the yardstick that the
// fast estimator is held against in the tests and measured against in the benchmark.

#include "result_list.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvel::reference {

struct LiteralEstimate {
    std::int32_t influencingBases = 0;
    std::array<double, TypeCount> typeScores{};
};

// Fills `resultList` from `ratingText` exactly as TypeEstimator does, starting from all-zero
// ratings.
LiteralEstimate EstimateTypesLiterally(std::string_view ratingText, ResultList& resultList);

} // namespace tarvel::reference
