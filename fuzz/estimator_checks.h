// SPDX-License-Identifier: MIT
#pragma once
// Checks of TypeEstimator::EstimateTypes on arbitrary text.

#include <string_view>

namespace tarvel::fuzz {

// Estimates `text` with a new estimator for each build of its scoring loop and with one that
// estimated another text before; both must list a well-formed result, hold the ratings the text's
// fields give, and agree with the literal steps on the ratings they hold.
void CheckEstimates(std::string_view text);

} // namespace tarvel::fuzz
