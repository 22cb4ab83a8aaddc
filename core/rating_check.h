// SPDX-License-Identifier: MIT
#pragma once
// Strict reading of a rating text from outside (the command line, a file, the clipboard): the
// estimator itself accepts any text, but a user or a script deserves to hear about a text that is
// not fifteen ratings.

#include "rating_error.h"

#include <optional>
#include <string_view>

namespace tarvel {

// What keeps `text` from being fifteen "|"-separated integers from -4 to 4: the first faulty field
// (NotANumber, OutOfRange, EmptyField, ByteOrderMark) or a wrong number of fields; nothing when it
// is one. A byte-order mark at the start of an input is the reader's to drop beforehand.
std::optional<RatingError> CheckRatingText(std::string_view text);

} // namespace tarvel
