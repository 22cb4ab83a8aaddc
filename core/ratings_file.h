// SPDX-License-Identifier: MIT
#pragma once
// The ratings file: one rating text on one line, then a newline, the same text tarvel-estimate
// reads from standard input. Reading is as strict as tarvel-estimate and speaks its wording.

#include "rating_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// The ratings a file's contents hold, or why they hold none.
struct RatingsReading {
    std::optional<RatingArray> ratings;
    std::string error; // "line 3: field 7 "abc" is not a rating from -4 to 4"; empty with ratings
};

// Exactly one non-blank line must be a rating text; blank lines, CR LF line ends and a missing
// final newline are all right.
RatingsReading ReadRatingsText(std::string_view contents);

// The ratings of a text that is a rating text (lines, blanks, anything else is refused).
RatingsReading ReadRatingText(std::string_view text);

// The ratings of the first non-blank line of `text`, the rest being ignored: what a pasted or
// dropped text gives.
RatingsReading ReadFirstRatingText(std::string_view text);

// What a ratings file holds for `ratings`.
std::string RatingsFileText(const RatingArray& ratings);

} // namespace tarvel
