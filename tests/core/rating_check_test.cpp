// SPDX-License-Identifier: MIT
// Which texts the command line takes as rating texts, and what it says of the others.

#include "rating_check.h"

#include "rating_error_wording.h"

#include "repeated_text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

std::string English(const RatingError& error) {
    // The English wording the window uses, which the command line prints as well.
    return WordRatingError(error, WordingIn(Language::English));
}

TEST(CheckRatingText, AcceptsFifteenRatingsFromMinus4To4) {
    // Leading zeros and a sign on zero are accepted, so "004" and "-0" pass.
    for (const char* text :
         {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0", "-4|4|+4|-0|+0|1|2|3|-1|-2|-3|0|0|0|0",
          "004|-04|0|0|0|0|0|0|0|0|0|0|0|0|0"}) {
        EXPECT_EQ(CheckRatingText(text), std::nullopt) << text;
    }
}

// The fault as data, and in the English of the window, which the command line prints too.
TEST(CheckRatingText, NamesTheFirstFaultAndHowTheCommandLineSaysIt) {
    using enum RatingErrorKind;
    // Fields are numbered from 1. Unlike the estimator, this check trims no blank (" 1" fails) and
    // counts a trailing delimiter as a sixteenth field. The cases show a fault in one of the first
    // fifteen fields named before a wrong count, and an empty text reported as an empty field 1.
    const struct {
        const char* text;
        RatingError error;
        const char* english;
    } cases[] = {
        {"0|0|0|0|0|0|abc|0|0|0|0|0|0|0|0",
         {.kind = NotANumber, .field = 7, .shownField = "abc"},
         "field 7 “abc” is not a whole number"},
        {"5|0|0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = OutOfRange, .field = 1, .shownField = "5"},
         "field 1 “5” is not a rating from −4 to 4"},
        {"0|-10|0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = OutOfRange, .field = 2, .shownField = "-10"},
         "field 2 “-10” is not a rating from −4 to 4"},
        {"0||0|0|0|0|0|0|0|0|0|0|0|0|0", {.kind = EmptyField, .field = 2}, "field 2 is empty"},
        {"0| 1|0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = NotANumber, .field = 2, .shownField = " 1"},
         "field 2 “ 1” is not a whole number"},
        {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|+",
         {.kind = NotANumber, .field = 15, .shownField = "+"},
         "field 15 “+” is not a whole number"},
        {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|",
         {.kind = TooManyFields, .fieldCount = 16},
         "the number of fields is 16, not 15"},
        {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|x",
         {.kind = TooManyFields, .fieldCount = 16},
         "the number of fields is 16, not 15"},
        {"0|0|0", {.kind = TooFewFields, .fieldCount = 3}, "the number of fields is 3, not 15"},
        {"", {.kind = EmptyField, .field = 1}, "field 1 is empty"},
    };
    for (const auto& c : cases) {
        const std::optional<RatingError> error = CheckRatingText(c.text);
        EXPECT_EQ(error, c.error) << c.text;
        // value_or keeps English from reading an empty optional when a text is wrongly accepted;
        // the line above already reports that failure.
        EXPECT_EQ(English(error.value_or(RatingError{})), c.english) << c.text;
    }
}

// The field that a message quotes reaches a terminal: nothing in it may act on the terminal, hide
// itself or run on for megabytes.
TEST(CheckRatingText, ShowsTheFieldSafelyForATerminal) {
    // Each field is put in second place, so every case fails at field 2 and the fault quotes it.
    // Quotes are capped at forty characters plus an ellipsis.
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
        {"a backslash doubled, so an escape cannot be typed", "\\x1b", "\\\\x1b"},
        {"forty characters whole", std::string(40, 'x'), std::string(40, 'x')},
        {"forty-one cut to forty and an ellipsis", std::string(41, 'x'),
         std::string(40, 'x') + "…"},
    };
    for (const auto& c : cases) {
        // The field goes between "0|" and thirteen more fields, so the count is right and only the
        // field's own fault is reported.
        const std::string text = "0|" + c.field + "|0|0|0|0|0|0|0|0|0|0|0|0|0";
        const std::optional<RatingError> error = CheckRatingText(text);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->field, 2u) << c.name;
        EXPECT_EQ(error->shownField, c.shown) << c.name;
    }
}

// Each character a reader cannot see, or cannot tell from a plain space, is shown by its bytes, so
// "1" with a zero-width space before it does not read as "1".
struct Unseen {
    const char* name;
    const char* character;
    const char* shown;
};

class ShownField : public testing::TestWithParam<Unseen> {};

TEST_P(ShownField, EscapesTheCharacter) {
    const std::optional<RatingError> error =
        CheckRatingText(std::string("0|") + GetParam().character + "1|0|0|0|0|0|0|0|0|0|0|0|0|0");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->shownField, std::string(GetParam().shown) + "1");
}

// Each name becomes the test name; the expected text is the character's UTF-8 bytes written as \x
// escapes.
INSTANTIATE_TEST_SUITE_P(
    Invisible, ShownField,
    testing::Values(Unseen{"Escape", "\x1b", "\\x1b"}, Unseen{"Delete", "\x7f", "\\x7f"},
                    Unseen{"NextLineC1", "\u0085", "\\xc2\\x85"},
                    Unseen{"NoBreakSpace", "\u00a0", "\\xc2\\xa0"},
                    Unseen{"SoftHyphen", "\u00ad", "\\xc2\\xad"},
                    Unseen{"ArabicNumberSign", "\u0600", "\\xd8\\x80"},
                    Unseen{"ArabicLetterMark", "\u061c", "\\xd8\\x9c"},
                    Unseen{"SyriacAbbreviationMark", "\u070f", "\\xdc\\x8f"},
                    Unseen{"OghamSpaceMark", "\u1680", "\\xe1\\x9a\\x80"},
                    Unseen{"MongolianVowelSeparator", "\u180e", "\\xe1\\xa0\\x8e"},
                    Unseen{"EnQuad", "\u2000", "\\xe2\\x80\\x80"},
                    Unseen{"FigureSpace", "\u2007", "\\xe2\\x80\\x87"},
                    Unseen{"HairSpace", "\u200a", "\\xe2\\x80\\x8a"},
                    Unseen{"ZeroWidthSpace", "\u200b", "\\xe2\\x80\\x8b"},
                    Unseen{"ZeroWidthNonJoiner", "\u200c", "\\xe2\\x80\\x8c"},
                    Unseen{"ZeroWidthJoiner", "\u200d", "\\xe2\\x80\\x8d"},
                    Unseen{"LeftToRightMark", "\u200e", "\\xe2\\x80\\x8e"},
                    Unseen{"RightToLeftMark", "\u200f", "\\xe2\\x80\\x8f"},
                    Unseen{"LineSeparator", "\u2028", "\\xe2\\x80\\xa8"},
                    Unseen{"ParagraphSeparator", "\u2029", "\\xe2\\x80\\xa9"},
                    Unseen{"RightToLeftOverride", "\u202e", "\\xe2\\x80\\xae"},
                    Unseen{"NarrowNoBreakSpace", "\u202f", "\\xe2\\x80\\xaf"},
                    Unseen{"MediumMathematicalSpace", "\u205f", "\\xe2\\x81\\x9f"},
                    Unseen{"WordJoiner", "\u2060", "\\xe2\\x81\\xa0"},
                    Unseen{"InvisiblePlus", "\u2064", "\\xe2\\x81\\xa4"},
                    Unseen{"LeftToRightIsolate", "\u2066", "\\xe2\\x81\\xa6"},
                    Unseen{"NominalDigitShapes", "\u206f", "\\xe2\\x81\\xaf"},
                    Unseen{"IdeographicSpace", "\u3000", "\\xe3\\x80\\x80"},
                    Unseen{"ByteOrderMark", "\ufeff", "\\xef\\xbb\\xbf"},
                    Unseen{"InterlinearAnnotationAnchor", "\ufff9", "\\xef\\xbf\\xb9"},
                    Unseen{"KaithiNumberSign", "\U000110bd", "\\xf0\\x91\\x82\\xbd"},
                    Unseen{"EgyptianHieroglyphFormat", "\U0001343f", "\\xf0\\x93\\x90\\xbf"},
                    Unseen{"ShorthandFormat", "\U0001bca0", "\\xf0\\x9b\\xb2\\xa0"},
                    Unseen{"MusicalSymbolBeginBeam", "\U0001d173", "\\xf0\\x9d\\x85\\xb3"},
                    Unseen{"LanguageTag", "\U000e0001", "\\xf3\\xa0\\x80\\x81"},
                    Unseen{"CancelTag", "\U000e007f", "\\xf3\\xa0\\x81\\xbf"}),
    [](const testing::TestParamInfo<Unseen>& info) { return info.param.name; });

// The neighbours of the ranges above are seen, and stay as they are.
TEST(CheckRatingText, ShowsVisibleNeighboursOfTheInvisibleAsTheyAre) {
    // Each character is followed by "1" as above, and the quote must hold the field unchanged.
    for (const char* character : {"\u00a1", "\u00ac", "\u00ae", "\u2010", "\u2027", "\u2030",
                                  "\u205e", "\u3001", "\ufefe", "\ufffc", "\U000e0080"}) {
        const std::string field = std::string(character) + "1";
        const std::optional<RatingError> error =
            CheckRatingText("0|" + field + "|0|0|0|0|0|0|0|0|0|0|0|0|0");
        ASSERT_TRUE(error.has_value()) << character;
        EXPECT_EQ(error->shownField, field);
    }
}

// A byte-order mark in a field is named as one, wherever it stands; the start of an input is the
// reader's to take off before the check.
TEST(CheckRatingText, NamesAByteOrderMarkInAField) {
    using enum RatingErrorKind;
    // The cases show a byte-order mark reported by the field it stands in. When it stands past the
    // fifteenth field, only the count is reported.
    const struct {
        const char* text;
        RatingError error;
    } cases[] = {
        {"\xef\xbb\xbf"
         "3|0|0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = ByteOrderMark, .field = 1, .shownField = "\\xef\\xbb\\xbf3"}},
        {"3|2\xef\xbb\xbf|0|0|0|0|0|0|0|0|0|0|0|0|0",
         {.kind = ByteOrderMark, .field = 2, .shownField = "2\\xef\\xbb\\xbf"}},
        {"3|0|0|0|0|0|0|0|0|0|0|0|0|0|x\xef\xbb\xbf",
         {.kind = ByteOrderMark, .field = 15, .shownField = "x\\xef\\xbb\\xbf"}},
        {"3|0|0|0|0|0|0|0|0|0|0|0|0|0|0|\xef\xbb\xbf", {.kind = TooManyFields, .fieldCount = 16}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckRatingText(c.text), c.error) << c.text;
    }
    // The wording quotes the field with its mark escaped and says only the start of a text may
    // hold one.
    EXPECT_EQ(English(*CheckRatingText(cases[1].text)),
              "field 2 “2\\xef\\xbb\\xbf” holds a byte-order mark, which only the start of a "
              "text may hold");
}

// Fifty two-byte characters are cut after forty characters, not forty bytes, so no character is
// split before the ellipsis. The field's fault is reported ahead of the count of two fields.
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
    // The quote holds forty characters and an ellipsis, whatever length the field has.
    const std::optional<RatingError> error = CheckRatingText(text.View());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(English(*error), "field 1 “" + std::string(40, 'x') + "…” is not a whole number");
}

} // namespace
} // namespace tarvel
