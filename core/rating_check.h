// SPDX-License-Identifier: MIT
#pragma once
// Strict reading of a rating text from outside (the command line, a file): the estimator itself
// accepts any text, but a user or a script deserves to hear about a text that is not fifteen
// ratings.

#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// Why `text` is not fifteen "|"-separated integers from -4 to 4, or nothing when it is. The message
// is safe to show on a terminal: a quoted field keeps printable UTF-8, shows control characters,
// invalid UTF-8 and invisible marks as escapes ("\x1b", "\r", "\xff", a backslash as "\\") and
// is cut after 40 characters with "…".
std::optional<std::string> RatingTextError(std::string_view text);

} // namespace tarvel
