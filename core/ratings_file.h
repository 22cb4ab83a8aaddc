// SPDX-License-Identifier: MIT
#pragma once
// The ratings file: one rating text on one line, then a newline, the same text tarvel-estimate
// reads from standard input. Reading is as strict as tarvel-estimate.

#include "rating_error.h"
#include "rating_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// The ratings a file's contents hold, or why they hold none.
struct RatingsReading {
    std::optional<RatingArray> ratings;
    std::optional<RatingError> error; // set exactly when there are no ratings
};

// Each reader below takes a byte-order mark at the start of its input, and refuses a line longer
// than MaxRatingLineLength, as tarvel-estimate does.

// Exactly one non-blank line must be a rating text; blank lines, CR LF line ends and a missing
// final newline are all right. A fault within the line names the line.
RatingsReading ReadRatingsText(std::string_view contents);

// The ratings of a text that is a rating text (lines, blanks, anything else is refused).
RatingsReading ReadRatingText(std::string_view text);

// The ratings of the first non-blank line of `text`, the rest being ignored: what a pasted or
// dropped text gives.
RatingsReading ReadFirstRatingText(std::string_view text);

// What a ratings file holds for `ratings`.
std::string RatingsFileText(const RatingArray& ratings);

} // namespace tarvel
