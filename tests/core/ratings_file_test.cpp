// SPDX-License-Identifier: MIT
// What a ratings file may hold, what the reader says of one that breaks the rules, and that
// writing and reading again give the same ratings.

#include "ratings_file.h"

#include "rating_error_wording.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Tests the ratings readers and writer. ReadRatingsText takes a whole file, while ReadRatingText
// and ReadFirstRatingText take a single text; each returns a RatingsReading holding either ratings
// or a RatingError. Good files may carry a leading byte-order mark, blank or whitespace-only lines
// and CRLF endings around exactly one line of fifteen fields. Bad files are checked by error kind
// and by the English message, which for whole files names the line. Output of RatingsFileText must
// read back unchanged, and the 65536-byte line limit is tested at its exact edge.
std::string English(const RatingError& error) {
    return WordRatingError(error, WordingIn(Language::English));
}

// Every good file case must yield this array: 3, 2, 1 on the first three traits and 0 elsewhere.
constexpr RatingArray Anna{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

struct GoodFile {
    const char* name;
    const char* contents;
};

class RatingsFileGood : public testing::TestWithParam<GoodFile> {};

TEST_P(RatingsFileGood, YieldsItsRatings) {
    const RatingsReading reading = ReadRatingsText(GetParam().contents);
    EXPECT_EQ(reading.error, std::nullopt);
    EXPECT_EQ(reading.ratings, Anna);
}

// Whitespace-only lines count as blank and are skipped, and a '\r' before '\n' is dropped. "+3",
// "02", "-0" and "00" are all accepted. A byte-order mark is taken only as the file's first bytes,
// even when blank lines follow it.
INSTANTIATE_TEST_SUITE_P(
    Files, RatingsFileGood,
    testing::Values(GoodFile{"AsWritten", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n"},
                    GoodFile{"WithoutFinalNewline", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0"},
                    GoodFile{"WindowsLineEnds", "\r\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\r\n\r\n"},
                    GoodFile{"BlankLinesAround", "\n  \n\t\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n\n \n"},
                    GoodFile{"SignsAndLeadingZeros", "+3|02|+1|-0|0|0|0|0|0|0|0|0|0|0|00\n"},
                    GoodFile{"ByteOrderMarkFirst", "\xef\xbb\xbf"
                                                   "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\r\n"},
                    GoodFile{"ByteOrderMarkBeforeBlankLines",
                             "\xef\xbb\xbf\n\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n"}),
    [](const testing::TestParamInfo<GoodFile>& info) { return info.param.name; });

// The contents are a std::string because the binary case holds NUL bytes and the long-line case is
// built at run time.
struct BadFile {
    const char* name;
    std::string contents;
    RatingErrorKind kind;
    const char* english;
};

class RatingsFileBad : public testing::TestWithParam<BadFile> {};

// A refused file yields no ratings at all, not a partial array.
TEST_P(RatingsFileBad, IsRefusedNamingLineAndField) {
    const RatingsReading reading = ReadRatingsText(GetParam().contents);
    EXPECT_EQ(reading.ratings, std::nullopt);
    ASSERT_TRUE(reading.error.has_value());
    EXPECT_EQ(reading.error->kind, GetParam().kind);
    EXPECT_EQ(English(*reading.error), GetParam().english);
}

using enum RatingErrorKind;

INSTANTIATE_TEST_SUITE_P(
    Files, RatingsFileBad,
    testing::Values(
        BadFile{"Empty", "", NoRatingText, "no rating text"},
        BadFile{"OnlyBlankLines", "\n \r\n\t\n", NoRatingText, "no rating text"},
        BadFile{"FieldOutOfRange", "\n\n3|2|1|0|0|0|5|0|0|0|0|0|0|0|0\n", OutOfRange,
                "line 3: field 7 “5” is not a rating from −4 to 4"},
        BadFile{"WordInAField", "3|2|abc|0|0|0|0|0|0|0|0|0|0|0|0\n", NotANumber,
                "line 1: field 3 “abc” is not a whole number"},
        BadFile{"EmptyField", "3|2||0|0|0|0|0|0|0|0|0|0|0|0\n", EmptyField,
                "line 1: field 3 is empty"},
        BadFile{"TooFewFields", "3|2|1\n", TooFewFields,
                "line 1: the number of fields is 3, not 15"},
        BadFile{"TrailingDelimiter", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0|\n", TooManyFields,
                "line 1: the number of fields is 16, not 15"},
        BadFile{"BlankAroundTheText", " 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n", NotANumber,
                "line 1: field 1 “ 3” is not a whole number"},
        BadFile{"TwoRatingTexts",
                "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n\n0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n",
                SecondRatingText, "line 3: a second rating text, but a file holds only one"},
        BadFile{"SecondLineOfText", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\nAnna\n", SecondRatingText,
                "line 2: a second rating text, but a file holds only one"},
        BadFile{"TwoByteOrderMarks",
                "\xef\xbb\xbf\xef\xbb\xbf"
                "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n",
                ByteOrderMark,
                "line 1: field 1 “\\xef\\xbb\\xbf3” holds a byte-order mark, which only "
                "the start of a text may hold"},
        BadFile{"ByteOrderMarkOnTheSecondLine",
                "\n\xef\xbb\xbf"
                "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n",
                ByteOrderMark,
                "line 2: field 1 “\\xef\\xbb\\xbf3” holds a byte-order mark, which only "
                "the start of a text may hold"},
        BadFile{
            "ByteOrderMarkAloneOnASecondLine", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n\xef\xbb\xbf\n",
            ByteOrderMark,
            "line 2: field 1 “\\xef\\xbb\\xbf” holds a byte-order mark, which only the start of a "
            "text may hold"},
        BadFile{"LineTooLong", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n" + std::string(65537, '0'),
                LineTooLong, "line 2: longer than 65536 bytes"},
        BadFile{"BinaryFile", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), NotTextFile,
                "not a text file"}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(RatingsFile, ReadsBackWhatItWrites) {
    for (const RatingArray& ratings :
         {Anna, RatingArray{}, RatingArray{-4, 4, -4, 4, -3, 3, -2, 2, -1, 1, 0, -4, 4, -4, 4}}) {
        // The file is the single text followed by one '\n', its only newline. The third array
        // mixes both extremes with every strength.
        const std::string contents = RatingsFileText(ratings);
        EXPECT_EQ(contents.back(), '\n');
        EXPECT_EQ(contents.find('\n'), contents.size() - 1) << contents;
        EXPECT_EQ(ReadRatingsText(contents).ratings, ratings) << contents;
    }
}

// A text of the longest length a line may have is judged by its fields; a byte longer, it is
// refused for its length, as tarvel-estimate refuses it.
TEST(RatingText, RefusesATextOverTheLineLimitForItsLength) {
    // Fourteen "0|" make 28 bytes, so the zeros of the fifteenth field fill the line to exactly
    // MaxRatingLineLength, and that field reads as 0.
    const std::string longest =
        "0|0|0|0|0|0|0|0|0|0|0|0|0|0|" + std::string(MaxRatingLineLength - 28, '0');
    ASSERT_EQ(longest.size(), MaxRatingLineLength);
    EXPECT_EQ(ReadRatingText(longest).ratings, RatingArray{});
    // One byte over is refused by each reader: an extra '0', a '|' after a byte-order mark, and a
    // longer line inside a file. None of these messages carries a line prefix.
    for (const RatingsReading& reading :
         {ReadRatingText(longest + "0"), ReadRatingText("\xef\xbb\xbf" + longest + "|"),
          ReadFirstRatingText("\n" + longest + "0\n")}) {
        ASSERT_TRUE(reading.error.has_value());
        EXPECT_EQ(English(*reading.error), "longer than 65536 bytes");
    }
    // The byte-order mark does not count toward the limit, so the longest text still reads with a
    // mark in front.
    EXPECT_EQ(ReadRatingText("\xef\xbb\xbf" + longest).ratings, RatingArray{});
}

TEST(RatingText, TakesAByteOrderMarkAtTheStartOnly) {
    EXPECT_EQ(ReadRatingText("\xef\xbb\xbf"
                             "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0")
                  .ratings,
              Anna);
    EXPECT_EQ(ReadFirstRatingText("\xef\xbb\xbf\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0").ratings, Anna);
    // After a newline the mark is no longer at the start, so it is refused. value_or keeps the
    // expression from throwing when no error comes back.
    EXPECT_EQ(ReadFirstRatingText("\n\xef\xbb\xbf"
                                  "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0")
                  .error.value_or(RatingError{})
                  .kind,
              RatingErrorKind::ByteOrderMark);
}

// ReadRatingText takes the text alone, so even a final '\n' is refused, whereas ReadRatingsText
// accepts one.
TEST(RatingText, RefusesALineEndOrASecondLine) {
    for (const char* text :
         {"3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n0"}) {
        EXPECT_EQ(ReadRatingText(text).ratings, std::nullopt) << text;
    }
    EXPECT_EQ(ReadRatingText("3|2|1|0|0|0|0|0|0|0|0|0|0|0|0").ratings, Anna);
}

TEST(FirstRatingText, IsTheFirstNonBlankLineWhateverFollows) {
    // ReadFirstRatingText skips blank lines, reads the first other line and ignores everything
    // after it. Its errors name a field but no line. A trailing space makes field 15 "0 " fail,
    // while the '\r' in the first case is dropped.
    const struct {
        const char* text;
        const char* error; // in English; empty for none
    } cases[] = {
        {"\n \r\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\r\nТарвель\n", ""},
        {"3|2|1|0|0|0|0|0|0|0|0|0|0|0|0", ""},
        {"", "no rating text"},
        {" \n\t\r\n", "no rating text"},
        {"Анна\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0", "field 1 “Анна” is not a whole number"},
        {"3|2|1|0|0|0|0|0|0|0|0|0|0|0|0 \n", "field 15 “0 ” is not a whole number"},
    };
    for (const auto& c : cases) {
        const RatingsReading reading = ReadFirstRatingText(c.text);
        EXPECT_EQ(reading.error ? English(*reading.error) : "", c.error) << c.text;
        // An empty expected message means the reading must be exactly Anna.
        EXPECT_EQ(reading.ratings, *c.error ? std::nullopt : std::optional(Anna)) << c.text;
    }
}

} // namespace
} // namespace tarvel
