// SPDX-License-Identifier: MIT
// Composing the rating text and taking it apart field by field.

#include "rating_text.h"

#include "repeated_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvel {
namespace {

// Tests composing fifteen ratings into a delimited text and taking it apart with NextField and
// FieldRating. NextField advances a caller-held one-based position. It writes the field and a
// `more` string: the field itself, "empty" for an empty field, or "" once the text is used up.
// SplitAll records every call so this protocol can be checked. RepeatedText supplies inputs past
// 2^32 bytes and fields of hundreds of millions of digits. FieldRating accepts leading spaces, a
// sign and leading zeros, clamps to −4..4 and reads anything else as 0.
struct Split {
    std::string field;
    std::string more;
    std::size_t position;
};

// Every call of the splitter on `source` until it reports that nothing is left, that one included.
std::vector<Split> SplitAll(std::string_view source) {
    std::vector<Split> calls;
    // Position 1 is the first byte of the source.
    std::size_t position = 1;
    // Seeded with "stale" so that a call leaving an output untouched shows up in the expectations
    // instead of passing unnoticed.
    std::string more = "stale";
    std::string field = "stale";
    do {
        NextField(source, RatingDelimiter, position, more, field);
        calls.push_back({field, more, position});
    } while (!more.empty() && calls.size() < 100);
    return calls;
}

TEST(ComposeRatingText, WritesShortestDecimalsBetweenDelimiters) {
    RatingArray ratings{};
    // Fifteen zeros with fourteen delimiters make 29 bytes.
    EXPECT_EQ(ComposeRatingText(ratings), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    ratings[0] = -4;
    ratings[2] = 3;
    EXPECT_EQ(ComposeRatingText(ratings), "-4|0|3|0|0|0|0|0|0|0|0|0|0|0|0");
    // Fifteen "-4" fields make the longest text, 15 × 2 + 14 = 44 bytes, and that must equal
    // MaxRatingTextLength.
    ratings.fill(-4);
    EXPECT_EQ(ComposeRatingText(ratings).size(), MaxRatingTextLength);
}

TEST(NextField, SplitsFifteenZerosAndThenStops) {
    const std::vector<Split> calls = SplitAll("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    // Fifteen field calls plus the call that reports the end.
    ASSERT_EQ(calls.size(), 16u);
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(calls[k].field, "0");
        EXPECT_EQ(calls[k].more, "0");
        // Each "0" and its delimiter take two bytes, so after field k the position is 2k + 3. That
        // gives 3 after the first field and 31 after the fifteenth, the length 29 plus 2.
        EXPECT_EQ(calls[k].position, 2 * k + 3);
    }
    EXPECT_EQ(calls[15].more, "");
    EXPECT_EQ(calls[15].field, "");
}

TEST(NextField, TellsAnEmptyFieldFromTheEnd) {
    const std::vector<Split> calls = SplitAll("1||2");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].field, "1");
    EXPECT_EQ(calls[0].more, "1");
    EXPECT_EQ(calls[1].field, "");
    // An empty field has `field` "" like the end does; only `more` set to "empty" tells them
    // apart.
    EXPECT_EQ(calls[1].more, "empty");
    EXPECT_EQ(calls[2].field, "2");
    EXPECT_EQ(calls[2].more, "2");
    EXPECT_EQ(calls[2].position, 6); // length + 2 after the last field
    EXPECT_EQ(calls[3].more, "");
    // A further call past the end still moves the position on by one, from 6 to 7.
    EXPECT_EQ(calls[3].position, 7);
    // FieldRating reads the empty field as 0.
    EXPECT_EQ(FieldRating(calls[1].field), 0);
}

TEST(NextField, ATrailingDelimiterAddsNoEmptyLastField) {
    const std::vector<Split> calls = SplitAll("-3|");
    ASSERT_EQ(calls.size(), 2u);
    // After "-3|" the next call reports the end rather than an empty second field.
    EXPECT_EQ(calls[0].field, "-3");
    EXPECT_EQ(calls[1].more, "");
}

TEST(NextField, AnEmptyTextHasNoField) {
    const std::vector<Split> calls = SplitAll("");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].more, "");
    // Even with no field, the end call moves the position from 1 to 2.
    EXPECT_EQ(calls[0].position, 2);
}

// "0|" over 4 GiB, then the last field "-4": positions on both sides of 2^31 and 2^32.
TEST(NextField, SplitsExactlyFarBeyondTheIntRange) {
    const RepeatedText text("0|", 4096, "-4");
    const std::string_view source = text.View();
    constexpr std::size_t Two31 = std::size_t{1} << 31;
    constexpr std::size_t Two32 = std::size_t{1} << 32;
    ASSERT_EQ(source.size(), Two32 + 2);
    // Each start is the one-based position of a field's first byte. For example, Two31 − 1 is
    // index 2^31 − 2, a "0" whose delimiter is at index 2^31 − 1, so the next position is 2^31 +
    // 1. Starting at length + 1 gives an empty field and moves to length + 2.
    const struct {
        const char* name;
        std::size_t start;
        const char* field;
        const char* more;
        std::size_t next;
    } cases[] = {
        {"the field before 2^31 ends past it", Two31 - 1, "0", "0", Two31 + 1},
        {"a field past 2^31", Two31 + 1, "0", "0", Two31 + 3},
        {"the field before 2^32 ends past it", Two32 - 1, "0", "0", Two32 + 1},
        {"the last field", Two32 + 1, "-4", "-4", Two32 + 4},
        {"past the end", Two32 + 3, "", "", Two32 + 4},
    };
    for (const auto& c : cases) {
        std::size_t position = c.start;
        std::string more = "stale";
        std::string field = "stale";
        NextField(source, RatingDelimiter, position, more, field);
        EXPECT_EQ(field, c.field) << c.name;
        EXPECT_EQ(more, c.more) << c.name;
        EXPECT_EQ(position, c.next) << c.name;
    }
}

// Far more leading zeros than a 32-bit count of digits holds, without the memory they would take.
TEST(FieldRating, ReadsAFieldOfHundredsOfMillionsOfLeadingZeros) {
    // The result must be exactly 3, not the clamped 4 that a field too long to read as a number
    // would give, and not 0.
    const RepeatedText zerosThen3("0", 600, "3");
    EXPECT_EQ(FieldRating(zerosThen3.View()), 3);
}

TEST(FieldRating, ReadsIntegersAndClampsThemToTheSliderRange) {
    // For example, "9" and "99999999999" clamp to 4 and "-17" clamps to −4. A trailing space, a
    // decimal point, a lone sign or two signs make the whole field 0, while leading spaces are
    // accepted.
    const struct {
        std::string_view field;
        std::int32_t rating;
    } cases[] = {
        {"-4", -4},
        {"4", 4},
        {"+3", 3},
        {"  2", 2},
        {"-0", 0},
        {"", 0},
        {"empty", 0},
        {"abc", 0},
        {"2 ", 0},
        {"1.5", 0},
        {"+", 0},
        {"-", 0},
        {"+-1", 0},
        {"9", 4},
        {"-17", -4},
        {"99999999999", 4},
        {"-99999999999", -4},
        {"-0004", -4},
        {"+000", 0},
        {"  -00000000000000000000000003", -3},
        {"-+4", 0},
        {"--4", 0},
        {" ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldRating(c.field), c.rating) << '"' << c.field << '"';
    }
}

} // namespace
} // namespace tarvel
