// SPDX-License-Identifier: MIT
#pragma once
// Checks of FieldRating, the conversion of one field to a rating, on arbitrary text.

#include <string_view>

namespace tarvel::fuzz {

// FieldRating(field) must be in -4..4 and agree with a plain reading of the field: leading blanks,
// an optional sign, decimal digits and nothing else, clamped to -4..4; anything else is 0.
void CheckFieldRating(std::string_view field);

} // namespace tarvel::fuzz
