// SPDX-License-Identifier: MIT
#pragma once
// The cells that the table and the JSON reports share, each written at `next` into room the
// caller has made, returning the end of what was written. tarvel-estimate writes millions of
// them, so they are written without a branch on the data or a call per cell: a short text is
// copied as a whole block of fixed size, the bytes past its end being overwritten by what follows.

#include "rating_text.h"
#include "result_list.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tarvel::cli {

// The most a number of the reports takes: a long in decimal with its sign.
inline constexpr std::size_t MaxNumberLength = 20;

inline char* WriteNumber(char* next, long value) {
    return std::to_chars(next, next + MaxNumberLength, value).ptr;
}

// A short text in a block of fixed size, to be copied whole and cut to its length.
template <std::size_t Block> struct FixedText {
    std::array<char, Block> text{};
    std::size_t length = 0;

    char* WriteAt(char* next) const {
        std::memcpy(next, text.data(), Block);
        return next + length;
    }
};

// The text of every rating from -4 to 4, indexed by the rating plus 4.
inline constexpr std::array<FixedText<2>, 2 * MaxRating + 1> RatingTexts = [] {
    std::array<FixedText<2>, 2 * MaxRating + 1> texts{};
    for (int rating = -MaxRating; rating <= MaxRating; ++rating) {
        FixedText<2>& text = texts[rating + MaxRating];
        if (rating < 0) {
            text.text[text.length++] = '-';
        }
        text.text[text.length++] = static_cast<char>('0' + (rating < 0 ? -rating : rating));
    }
    return texts;
}();

// Checked ratings, each from -4 to 4, as decimals joined by `separator`: at most
// MaxRatingTextLength characters.
inline char* WriteRatings(char* next, const RatingArray& ratings, char separator) {
    for (const std::int32_t rating : ratings) {
        next = RatingTexts[rating + MaxRating].WriteAt(next);
        *next++ = separator;
    }
    return next - 1;
}

// For every percentage from 0 to 100, `before`, its digits and `after`.
template <std::size_t Block>
constexpr std::array<FixedText<Block>, MaxPercentage + 1> PercentTexts(std::string_view before,
                                                                       std::string_view after) {
    std::array<FixedText<Block>, MaxPercentage + 1> texts{};
    for (int percent = 0; percent <= MaxPercentage; ++percent) {
        FixedText<Block>& text = texts[percent];
        const auto append = [&text](char c) { text.text[text.length++] = c; };
        std::for_each(before.begin(), before.end(), append);
        if (percent >= 100) {
            append(static_cast<char>('0' + percent / 100));
        }
        if (percent >= 10) {
            append(static_cast<char>('0' + percent / 10 % 10));
        }
        append(static_cast<char>('0' + percent % 10));
        std::for_each(after.begin(), after.end(), append);
    }
    return texts;
}

} // namespace tarvel::cli
