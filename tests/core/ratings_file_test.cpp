// SPDX-License-Identifier: MIT
// What a ratings file may hold, what the reader says of one that breaks the rules, and that
// writing and reading again give the same ratings.

#include "ratings_file.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Files, RatingsFileGood,
    testing::Values(GoodFile{"AsWritten", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n"},
                    GoodFile{"WithoutFinalNewline", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0"},
                    GoodFile{"WindowsLineEnds", "\r\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\r\n\r\n"},
                    GoodFile{"BlankLinesAround", "\n  \n\t\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n\n \n"},
                    GoodFile{"SignsAndLeadingZeros", "+3|02|+1|-0|0|0|0|0|0|0|0|0|0|0|00\n"}),
    [](const testing::TestParamInfo<GoodFile>& info) { return info.param.name; });

struct BadFile {
    const char* name;
    std::string contents;
    RatingErrorKind kind;
    const char* english;
};

class RatingsFileBad : public testing::TestWithParam<BadFile> {};

TEST_P(RatingsFileBad, IsRefusedNamingLineAndField) {
    const RatingsReading reading = ReadRatingsText(GetParam().contents);
    EXPECT_EQ(reading.ratings, std::nullopt);
    ASSERT_TRUE(reading.error.has_value());
    EXPECT_EQ(reading.error->kind, GetParam().kind);
    EXPECT_EQ(EnglishRatingError(*reading.error), GetParam().english);
}

using enum RatingErrorKind;

INSTANTIATE_TEST_SUITE_P(
    Files, RatingsFileBad,
    testing::Values(BadFile{"Empty", "", NoRatingText, "no rating text"},
                    BadFile{"OnlyBlankLines", "\n \r\n\t\n", NoRatingText, "no rating text"},
                    BadFile{"FieldOutOfRange", "\n\n3|2|1|0|0|0|5|0|0|0|0|0|0|0|0\n", OutOfRange,
                            "line 3: field 7 \"5\" is not a rating from -4 to 4"},
                    BadFile{"WordInAField", "3|2|abc|0|0|0|0|0|0|0|0|0|0|0|0\n", NotANumber,
                            "line 1: field 3 \"abc\" is not a rating from -4 to 4"},
                    BadFile{"EmptyField", "3|2||0|0|0|0|0|0|0|0|0|0|0|0\n", EmptyField,
                            "line 1: field 3 \"\" is not a rating from -4 to 4"},
                    BadFile{"TooFewFields", "3|2|1\n", TooFewFields,
                            "line 1: 3 fields, not the 15 ratings separated by \"|\""},
                    BadFile{"TrailingDelimiter", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0|\n", TooManyFields,
                            "line 1: 16 fields, not the 15 ratings separated by \"|\""},
                    BadFile{"BlankAroundTheText", " 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n", NotANumber,
                            "line 1: field 1 \" 3\" is not a rating from -4 to 4"},
                    BadFile{"TwoRatingTexts",
                            "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n\n0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n",
                            SecondRatingText,
                            "line 3: a second rating text, where the file holds one"},
                    BadFile{"SecondLineOfText", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\nAnna\n",
                            SecondRatingText,
                            "line 2: a second rating text, where the file holds one"},
                    BadFile{"BinaryFile", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                            NotTextFile, "not a text file"}),
    [](const testing::TestParamInfo<BadFile>& info) { return info.param.name; });

TEST(RatingsFile, ReadsBackWhatItWrites) {
    for (const RatingArray& ratings :
         {Anna, RatingArray{}, RatingArray{-4, 4, -4, 4, -3, 3, -2, 2, -1, 1, 0, -4, 4, -4, 4}}) {
        const std::string contents = RatingsFileText(ratings);
        EXPECT_EQ(contents.back(), '\n');
        EXPECT_EQ(contents.find('\n'), contents.size() - 1) << contents;
        EXPECT_EQ(ReadRatingsText(contents).ratings, ratings) << contents;
    }
}

TEST(RatingText, RefusesALineEndOrASecondLine) {
    for (const char* text :
         {"3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n", "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n0"}) {
        EXPECT_EQ(ReadRatingText(text).ratings, std::nullopt) << text;
    }
    EXPECT_EQ(ReadRatingText("3|2|1|0|0|0|0|0|0|0|0|0|0|0|0").ratings, Anna);
}

TEST(FirstRatingText, IsTheFirstNonBlankLineWhateverFollows) {
    const struct {
        const char* text;
        const char* error; // in English; empty for none
    } cases[] = {
        {"\n \r\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\r\nТарвель\n", ""},
        {"3|2|1|0|0|0|0|0|0|0|0|0|0|0|0", ""},
        {"", "no rating text"},
        {" \n\t\r\n", "no rating text"},
        {"Анна\n3|2|1|0|0|0|0|0|0|0|0|0|0|0|0", "field 1 \"Анна\" is not a rating from -4 to 4"},
        {"3|2|1|0|0|0|0|0|0|0|0|0|0|0|0 \n", "field 15 \"0 \" is not a rating from -4 to 4"},
    };
    for (const auto& c : cases) {
        const RatingsReading reading = ReadFirstRatingText(c.text);
        EXPECT_EQ(reading.error ? EnglishRatingError(*reading.error) : "", c.error) << c.text;
        EXPECT_EQ(reading.ratings, *c.error ? std::nullopt : std::optional(Anna)) << c.text;
    }
}

} // namespace
} // namespace tarvel
