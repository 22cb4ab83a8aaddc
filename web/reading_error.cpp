// SPDX-License-Identifier: MIT
#include "reading_error.h"

#include <charconv>

namespace web {
namespace {

// Takes a decimal number off the front of `text`.
std::int32_t TakeNumber(std::string_view& text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

// The core words its errors in English as "[line L: ]field F "X" is not a rating from -4 to 4",
// "[line L: ]N fields, not the 15 ratings ...", "line L: a second rating text, ..." and
// "no rating text"; the quoted field is escaped, so its last quotation mark ends it.
ReadingError ReadingErrorOf(std::string_view message) {
    ReadingError error;
    if (TakePrefix(message, "line ")) {
        error.line = TakeNumber(message);
        TakePrefix(message, ": ");
    }
    if (TakePrefix(message, "field ")) {
        error.kind = ReadingErrorKind::NotARating;
        error.field = TakeNumber(message);
        const std::size_t open = message.find('"');
        const std::size_t close = message.rfind('"');
        error.quotedField = message.substr(open + 1, close - open - 1);
    } else if (TakePrefix(message, "no rating text")) {
        error.kind = ReadingErrorKind::NoRatingText;
    } else if (TakePrefix(message, "a second rating text")) {
        error.kind = ReadingErrorKind::SecondText;
    } else {
        error.kind = ReadingErrorKind::FieldCount;
        error.fieldCount = TakeNumber(message);
    }
    return error;
}

} // namespace web
