// SPDX-License-Identifier: MIT
// Which texts the command line takes as rating texts, and what it says of the others.

#include "rating_check.h"

#include "repeated_text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(CheckRatingText, AcceptsFifteenRatingsFromMinus4To4) {
    for (const char* text :
         {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0", "-4|4|+4|-0|+0|1|2|3|-1|-2|-3|0|0|0|0",
          "004|-04|0|0|0|0|0|0|0|0|0|0|0|0|0"}) {
        EXPECT_EQ(CheckRatingText(text), std::nullopt) << text;
    }
}

// The fault as data, and in the English the command line has always printed for it.
TEST(CheckRatingText, NamesTheFirstFaultAndHowTheCommandLineSaysIt) {
    using enum RatingErrorKind;
    const struct {
        const char* text;
        RatingError error;
        const char* english;
    } cases[] = {
        {"0|0|0|0|0|0|abc|0|0|0|0|0|0|0|0",
         {.kind = NotANumber, .field = 7, .shownField = "abc"},
         "field 7 \"abc\" is not a rating from -4 to 4"},
        {"5|0|0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = OutOfRange, .field = 1, .shownField = "5"},
         "field 1 \"5\" is not a rating from -4 to 4"},
        {"0|-10|0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = OutOfRange, .field = 2, .shownField = "-10"},
         "field 2 \"-10\" is not a rating from -4 to 4"},
        {"0||0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = EmptyField, .field = 2},
         "field 2 \"\" is not a rating from -4 to 4"},
        {"0| 1|0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = NotANumber, .field = 2, .shownField = " 1"},
         "field 2 \" 1\" is not a rating from -4 to 4"},
        {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|+",
         {.kind = NotANumber, .field = 15, .shownField = "+"},
         "field 15 \"+\" is not a rating from -4 to 4"},
        {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|",
         {.kind = TooManyFields, .fieldCount = 16},
         "16 fields, not the 15 ratings separated by \"|\""},
        {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|x",
         {.kind = TooManyFields, .fieldCount = 16},
         "16 fields, not the 15 ratings separated by \"|\""},
        {"0|0|0",
         {.kind = TooFewFields, .fieldCount = 3},
         "3 fields, not the 15 ratings separated by \"|\""},
        {"", {.kind = EmptyField, .field = 1}, "field 1 \"\" is not a rating from -4 to 4"},
    };
    for (const auto& c : cases) {
        const std::optional<RatingError> error = CheckRatingText(c.text);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(EnglishRatingError(error.value_or(RatingError{})), c.english) << c.text;
    }
}

// The field that a message quotes reaches a terminal: nothing in it may act on the terminal, hide
// itself or run on for megabytes.
TEST(CheckRatingText, ShowsTheFieldSafelyForATerminal) {
    const struct {
        const char* name;
        std::string field;
        std::string shown;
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
        const std::optional<RatingError> error = CheckRatingText(text);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->field, 2u) << c.name;
        EXPECT_EQ(error->shownField, c.shown) << c.name;
    }
}

TEST(CheckRatingText, CutsALongMultibyteFieldBetweenCharacters) {
    std::string field;
    for (int k = 0; k < 50; ++k) {
        field += "ж";
    }
    std::string shown;
    for (int k = 0; k < 40; ++k) {
        shown += "ж";
    }
    EXPECT_EQ(CheckRatingText(field + "|0").value_or(RatingError{}).shownField, shown + "…");
}

// A field of hundreds of megabytes makes a message of one line.
TEST(CheckRatingText, KeepsTheMessageShortWhateverTheFieldsLength) {
    const RepeatedText text("x", 200, "|0");
    const std::optional<RatingError> error = CheckRatingText(text.View());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(EnglishRatingError(*error),
              "field 1 \"" + std::string(40, 'x') + "…\" is not a rating from -4 to 4");
}

} // namespace
} // namespace tarvel
