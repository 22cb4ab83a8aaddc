// SPDX-License-Identifier: MIT
#pragma once
// Why a text holds no ratings, as data the page words in its own language: the kind of fault, the
// line and field it is in, and the field as the core quotes it.

#include <cstdint>
#include <string>
#include <string_view>

namespace web {

enum class ReadingErrorKind : std::int32_t {
    None,
    NotARating,   // a field that is not a whole number from -4 to 4
    FieldCount,   // not fifteen fields
    SecondText,   // a file with more than one rating text
    NoRatingText, // nothing but blank lines
};

struct ReadingError {
    ReadingErrorKind kind = ReadingErrorKind::None;
    std::int32_t line = 0; // 0 when the text was not read by lines
    std::int32_t field = 0;
    std::int32_t fieldCount = 0;
    std::string quotedField; // without the quotation marks
};

// The error that the core's message describes.
ReadingError ReadingErrorOf(std::string_view message);

} // namespace web
