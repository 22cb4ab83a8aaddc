// SPDX-License-Identifier: MIT
// An independent reading of a rating field, digit by digit, held against FieldRating.

#include "field_rating_checks.h"

#include "fuzz_require.h"
#include "rating_text.h"

#include <cstdint>

namespace tarvel::fuzz {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::int32_t ReadRating(std::string_view field) {
    while (!field.empty() && field.front() == ' ') {
        field.remove_prefix(1);
    }
    std::int32_t sign = 1;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        sign = field.front() == '-' ? -1 : 1;
        field.remove_prefix(1);
    }
    if (field.empty()) {
        return 0;
    }
    // Once the magnitude passes the slider's end it only matters that it did.
    std::int32_t magnitude = 0;
    for (const char c : field) {
        if (!IsDigit(c)) {
            return 0;
        }
        if (magnitude <= MaxRating) {
            magnitude = magnitude * 10 + (c - '0');
        }
    }
    return sign * (magnitude > MaxRating ? MaxRating : magnitude);
}

} // namespace

void CheckFieldRating(std::string_view field) {
    const std::int32_t rating = FieldRating(field);
    FUZZ_REQUIRE(rating >= -MaxRating && rating <= MaxRating);
    FUZZ_REQUIRE(rating == ReadRating(field));
}

} // namespace tarvel::fuzz
