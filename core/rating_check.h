// SPDX-License-Identifier: MIT
#pragma once
// Strict reading of a rating text from outside (the command line, a file, the clipboard): the
// estimator itself accepts any text, but a user or a script deserves to hear about a text that is
// not fifteen ratings.

#include "rating_error.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// What keeps `text` from being fifteen "|"-separated integers from -4 to 4: the first faulty field
// (NotANumber, OutOfRange, EmptyField, ByteOrderMark) or a wrong number of fields; nothing when it
// is one. A byte-order mark at the start of an input is the reader's to drop beforehand.
std::optional<RatingError> CheckRatingText(std::string_view text);

// A field as a message may show it: printable UTF-8 as it is, everything else escaped, and a
// backslash doubled so that an escape cannot be typed into a field; at most 40 characters (an
// invalid byte counts as one), then "…".
std::string ShownField(std::string_view field);
// The same escapes, cut after `maxCharacters` or not at all: a path or a name as a message shows
// it.
std::string ShownText(std::string_view text, std::size_t maxCharacters = std::size_t(-1));

} // namespace tarvel
