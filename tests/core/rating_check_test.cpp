// SPDX-License-Identifier: MIT
// Which texts the command line takes as rating texts, and what it says of the others.

#include "rating_check.h"

#include "repeated_text.h"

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

// The field that a message quotes reaches a terminal: nothing in it may act on the terminal, hide
// itself or run on for megabytes.
TEST(RatingTextError, QuotesTheFieldSafelyForATerminal) {
    const struct {
        const char* name;
        std::string field;
        std::string quoted;
    } cases[] = {
        {"printable UTF-8 as it is", "жёлтый", "жёлтый"},
        {"an escape sequence", "\x1b[31mX", "\\x1b[31mX"},
        {"CR, LF and TAB by name", "1\r\n\t", "1\\r\\n\\t"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"invalid UTF-8 byte by byte", "\xff\xfe", "\\xff\\xfe"},
        {"a cut-off sequence", "\xd0", "\\xd0"},
        {"an overlong encoding", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"a C1 control", "\xc2\x9b", "\\xc2\\x9b"},
        {"the byte-order mark", std::string("\xef\xbb\xbf") + "4", "\\xef\\xbb\\xbf4"},
        {"a direction override", std::string("\xe2\x80\xae") + "4", "\\xe2\\x80\\xae4"},
        {"a backslash doubled, so an escape cannot be typed", "\\x1b", "\\\\x1b"},
        {"forty characters whole", std::string(40, 'x'), std::string(40, 'x')},
        {"forty-one cut to forty and an ellipsis", std::string(41, 'x'),
         std::string(40, 'x') + "…"},
    };
    for (const auto& c : cases) {
        const std::string text = "0|" + c.field + "|0|0|0|0|0|0|0|0|0|0|0|0|0";
        EXPECT_EQ(RatingTextError(text),
                  "field 2 \"" + c.quoted + "\" is not a rating from -4 to 4")
            << c.name;
    }
}

TEST(RatingTextError, CutsALongMultibyteFieldBetweenCharacters) {
    std::string field;
    for (int k = 0; k < 50; ++k) {
        field += "ж";
    }
    std::string shown;
    for (int k = 0; k < 40; ++k) {
        shown += "ж";
    }
    EXPECT_EQ(RatingTextError(field + "|0"),
              "field 1 \"" + shown + "…\" is not a rating from -4 to 4");
}

// A field of hundreds of megabytes makes a message of one line.
TEST(RatingTextError, KeepsTheMessageShortWhateverTheFieldsLength) {
    const RepeatedText text("x", 200, "|0");
    const auto error = RatingTextError(text.View());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, "field 1 \"" + std::string(40, 'x') + "…\" is not a rating from -4 to 4");
}

} // namespace
} // namespace tarvel
