// SPDX-License-Identifier: MIT
// Which texts the command line takes as rating texts, and what it says of the others.

#include "rating_check.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(RatingTextError, AcceptsFifteenRatingsFromMinus4To4) {
    for (const char* text :
         {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0", "-4|4|+4|-0|+0|1|2|3|-1|-2|-3|0|0|0|0",
          "004|-04|0|0|0|0|0|0|0|0|0|0|0|0|0"}) {
        EXPECT_EQ(RatingTextError(text), std::nullopt) << text;
    }
}

TEST(RatingTextError, NamesTheFirstOffendingField) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"0|0|0|0|0|0|abc|0|0|0|0|0|0|0|0", "field 7 \"abc\" is not a rating from -4 to 4"},
        {"5|0|0|0|0|0|0|0|0|0|0|0|0|0|0", "field 1 \"5\" is not a rating from -4 to 4"},
        {"0|-10|0|0|0|0|0|0|0|0|0|0|0|0|0", "field 2 \"-10\" is not a rating from -4 to 4"},
        {"0||0|0|0|0|0|0|0|0|0|0|0|0|0", "field 2 \"\" is not a rating from -4 to 4"},
        {"0| 1|0|0|0|0|0|0|0|0|0|0|0|0|0", "field 2 \" 1\" is not a rating from -4 to 4"},
        {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|+", "field 15 \"+\" is not a rating from -4 to 4"},
        {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|", "16 fields, not the 15 ratings separated by \"|\""},
        {"0|0|0", "3 fields, not the 15 ratings separated by \"|\""},
        {"", "field 1 \"\" is not a rating from -4 to 4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RatingTextError(c.text), c.error) << c.text;
    }
}

} // namespace
} // namespace tarvel
