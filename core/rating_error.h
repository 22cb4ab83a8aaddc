// SPDX-License-Identifier: MIT
#pragma once
// What is wrong with a rating text or a ratings file, as data; rating_error_wording.h words it.

#include <cstddef>
#include <string>

namespace tarvel {

// A rating text or argument may be this long, in bytes: a rating text needs well under 100, so
// anything longer is not one, and a reader need hold no more.
inline constexpr std::size_t MaxRatingLineLength = 65536;

enum class RatingErrorKind {
    NotANumber,       // a field that is not a whole number ("abc", "+", " 1", "2.5")
    OutOfRange,       // a whole number beyond -4 to 4
    EmptyField,       // nothing between two delimiters, or an empty text
    TooFewFields,     // fewer than fifteen fields, each of them a rating
    TooManyFields,    // more than fifteen fields, the first fifteen of them ratings
    LineTooLong,      // a line or argument of more than MaxRatingLineLength bytes
    SecondRatingText, // a second non-blank line in a ratings file
    NoRatingText,     // nothing but blank lines
    NotTextFile,      // a file that holds a NUL byte, which no text file does
    ByteOrderMark,    // a field with a byte-order mark, which only the start of an input may hold
};

struct RatingError {
    RatingErrorKind kind;
    // The line of the file the fault is on, from 1; 0 where the text is a single line or the fault
    // concerns no line.
    std::size_t line = 0;
    // For a faulty field: its number, from 1, and its text as a message may show it. That text is
    // safe on a terminal and hides nothing: printable UTF-8 as it is; control characters, invalid
    // UTF-8, format characters and every space but U+0020 as escapes of their bytes ("\x1b", "\r",
    // "\xff", "\xe2\x80\x8b"); a backslash doubled; cut after 40 characters with "…".
    std::size_t field = 0;
    std::string shownField{};
    // For a wrong number of fields: how many the text has.
    std::size_t fieldCount = 0;

    friend bool operator==(const RatingError&, const RatingError&) = default;
};

} // namespace tarvel
