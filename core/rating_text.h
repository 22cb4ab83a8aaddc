// SPDX-License-Identifier: MIT
#pragma once
// The rating text: the fifteen ratings as decimal fields joined by "|", the form in which the
// estimator takes them, and the splitter that takes the fields apart again.

#include "typology_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel {

inline constexpr char RatingDelimiter = '|';
// Fifteen fields of "-4" and fourteen delimiters.
inline constexpr std::size_t MaxRatingTextLength = TraitCount * 3 - 1;

using RatingArray = std::array<std::int32_t, TraitCount>;

std::string ComposeRatingText(const RatingArray& ratings);

// Returns the field that starts at the 1-based `position` and moves `position` past it. `more` is
// empty only when nothing is left to return; an empty field between two delimiters comes back with
// `more` set to "empty", so a caller can tell it from the end of the text. The position is a size,
// so a text of any length is split exactly.
void NextField(std::string_view source, char delimiter, std::size_t& position, std::string& more,
               std::string& field);

// The rating a field stands for: a decimal integer with optional leading blanks and sign, clamped
// to the slider range, with any number of leading zeros; text that is not such an integer counts
// as 0.
std::int32_t FieldRating(std::string_view field);

} // namespace tarvel
