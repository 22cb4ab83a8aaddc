// SPDX-License-Identifier: MIT
#pragma once
// Krippendorff's alpha with the ordinal metric: how far raters agree beyond chance, 1 for perfect
// agreement, 0 for no more than chance, below 0 for systematic disagreement. Missing values are
// allowed; a unit with fewer than two values has no pair and adds nothing.

#include "rating_text.h"

#include <optional>
#include <span>
#include <vector>

namespace tarvel {

struct AgreementAlpha {
    std::optional<double> alpha; // none when no two values pair up, or all paired values are equal
    int raters = 0;              // the raters with at least one paired value
    int ratings = 0;             // the paired values
};

// `units[u]` holds the values the raters gave unit u, the missing ones left out; values are ranks,
// so only their order matters.
std::optional<double> OrdinalAlpha(std::span<const std::vector<int>> units);

// The panel's alpha over the fifteen traits as units, a rating of 0 being no rating.
AgreementAlpha TraitsAlpha(std::span<const RatingArray> ratings);

} // namespace tarvel
