// SPDX-License-Identifier: MIT
#include "rating_check.h"

#include "byte_order_mark.h"
#include "rating_text.h"
#include "typology_tables.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

namespace tarvel {
namespace {

// What is wrong with a field as a rating, or nothing: an optional sign, then decimal digits
// that, leading zeros aside, make one digit up to MaxRating.
std::optional<RatingErrorKind> FieldFault(std::string_view field) {
    if (field.empty()) {
        return RatingErrorKind::EmptyField;
    }
    if (field.front() == '+' || field.front() == '-') {
        field.remove_prefix(1);
    }
    if (field.empty() || !std::all_of(field.begin(), field.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return RatingErrorKind::NotANumber;
    }
    const std::size_t significant = std::min(field.find_first_not_of('0'), field.size() - 1);
    field.remove_prefix(significant);
    if (field.size() == 1 && field.front() - '0' <= MaxRating) {
        return std::nullopt;
    }
    return RatingErrorKind::OutOfRange;
}

// The length of the well-formed UTF-8 sequence at the start of `text` and the code point it
// encodes, or a length of 0 when the first byte does not begin one.
struct CodePoint {
    std::size_t length;
    char32_t value;
};

CodePoint DecodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, value = lead & 0x1fu, smallest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, value = lead & 0x0fu, smallest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xc0u) != 0x80) {
            return {0, 0};
        }
        value = value << 6 | (byte(index) & 0x3fu);
    }
    const bool surrogate = value >= 0xd800 && value <= 0xdfff;
    if (value < smallest || value > 0x10ffff || surrogate) {
        return {0, 0};
    }
    return {length, value};
}

// Characters that act on a terminal or that a reader cannot see or tell from a plain space:
// controls (Cc), format characters (Cf: soft hyphen, zero-width and direction marks, the
// byte-order mark and the rest), the line and paragraph separators and every space but U+0020.
// These are all of them as Unicode 15 assigns them, in order.
constexpr std::pair<char32_t, char32_t> Unseen[] = {
    {0x0000, 0x001f},   {0x007f, 0x00a0},   {0x00ad, 0x00ad},   {0x0600, 0x0605},
    {0x061c, 0x061c},   {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},
    {0x08e2, 0x08e2},   {0x1680, 0x1680},   {0x180e, 0x180e},   {0x2000, 0x200f},
    {0x2028, 0x202f},   {0x205f, 0x2064},   {0x2066, 0x206f},   {0x3000, 0x3000},
    {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd},
    {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0001, 0xe0001},
    {0xe0020, 0xe007f},
};

bool IsShownAsIs(char32_t c) {
    const auto* range =
        std::lower_bound(std::begin(Unseen), std::end(Unseen), c,
                         [](const auto& range, char32_t value) { return range.second < value; });
    return range == std::end(Unseen) || c < range->first;
}

void AppendEscapedBytes(std::string_view bytes, std::string& out) {
    constexpr std::string_view hex = "0123456789abcdef";
    for (const char raw : bytes) {
        switch (raw) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            const auto c = static_cast<unsigned char>(raw);
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0x0fu];
        }
        }
    }
}

constexpr std::size_t ShownFieldLength = 40;

} // namespace

std::string ShownField(std::string_view field) {
    return ShownText(field, ShownFieldLength);
}

std::string ShownText(std::string_view field, std::size_t maxCharacters) {
    std::string shown;
    for (std::size_t characters = 0; !field.empty(); ++characters) {
        if (characters == maxCharacters) {
            shown += "…";
            break;
        }
        const CodePoint c = DecodeUtf8(field);
        const std::size_t length = std::max<std::size_t>(c.length, 1);
        if (c.length == 0 || !IsShownAsIs(c.value)) {
            AppendEscapedBytes(field.substr(0, length), shown);
        } else if (c.value == '\\') {
            shown += "\\\\";
        } else {
            shown += field.substr(0, length);
        }
        field.remove_prefix(length);
    }
    return shown;
}

std::optional<RatingError> CheckRatingText(std::string_view text) {
    std::size_t fieldNumber = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(RatingDelimiter, start), text.size());
        const std::string_view field = text.substr(start, end - start);
        ++fieldNumber;
        if (fieldNumber <= TraitCount) {
            if (const std::optional<RatingErrorKind> fault = FieldFault(field)) {
                return RatingError{.kind = *fault == RatingErrorKind::NotANumber &&
                                                   field.find(ByteOrderMark) != field.npos
                                               ? RatingErrorKind::ByteOrderMark
                                               : *fault,
                                   .field = fieldNumber,
                                   .shownField = ShownField(field)};
            }
        }
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    if (fieldNumber != TraitCount) {
        return RatingError{.kind = fieldNumber < TraitCount ? RatingErrorKind::TooFewFields
                                                            : RatingErrorKind::TooManyFields,
                           .fieldCount = fieldNumber};
    }
    return std::nullopt;
}

} // namespace tarvel
