// SPDX-License-Identifier: MIT
// Each fault in both languages of the core, from the one set of texts the window translates.

#include "rating_error_wording.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Checks that WordRatingError turns each RatingErrorKind into a Russian and an English sentence
// from one RatingError value, and that WordInputPlace puts a line or argument number before a
// message. A line set on the error adds a "line N:" or "строка N:" prefix, and kinds whose fields
// are left at their defaults leave those parts out. The count 15 and the limit 65536 appear in the
// texts even though no case sets them. The shown field is quoted exactly as given, escapes and
// placeholder-like text included.
TEST(WordRatingError, WordsEachFaultInRussianAndInTheWindowsEnglish) {
    using enum RatingErrorKind;
    // One row per listed kind: the error to word and the exact text expected in each language.
    const struct {
        RatingError error;
        const char* russian;
        const char* english;
    } cases[] = {
        {{.kind = NotANumber, .line = 3, .field = 7, .shownField = "abc"},
         "строка 3: поле 7 «abc» — не целое число",
         "line 3: field 7 “abc” is not a whole number"},
        {{.kind = OutOfRange, .field = 2, .shownField = "-10"},
         "поле 2 «-10» — не оценка от −4 до 4",
         "field 2 “-10” is not a rating from −4 to 4"},
        {{.kind = EmptyField, .field = 4}, "поле 4 пустое", "field 4 is empty"},
        {{.kind = TooFewFields, .fieldCount = 3},
         "полей: 3, а нужно 15",
         "the number of fields is 3, not 15"},
        {{.kind = TooManyFields, .fieldCount = 16},
         "полей: 16, а нужно 15",
         "the number of fields is 16, not 15"},
        {{.kind = LineTooLong, .line = 2},
         "строка 2: строка длиннее 65536 байт",
         "line 2: longer than 65536 bytes"},
        {{.kind = SecondRatingText, .line = 5},
         "строка 5: второй текст оценок, а в файле он должен быть один",
         "line 5: a second rating text, but a file holds only one"},
        {{.kind = NoRatingText}, "текста оценок нет", "no rating text"},
        {{.kind = NotTextFile}, "это не текстовый файл", "not a text file"},
        {{.kind = ByteOrderMark, .field = 1, .shownField = "\\xef\\xbb\\xbf3"},
         "поле 1 «\\xef\\xbb\\xbf3» содержит метку порядка байтов, а она бывает только в начале "
         "текста",
         "field 1 “\\xef\\xbb\\xbf3” holds a byte-order mark, which only the start of a text may "
         "hold"},
    };
    // For each row the same RatingError must give both texts, so neither wording can change for
    // one kind without this table changing too.
    for (const auto& c : cases) {
        EXPECT_EQ(WordRatingError(c.error, WordingIn(Language::Russian)), c.russian);
        EXPECT_EQ(WordRatingError(c.error, WordingIn(Language::English)), c.english);
    }
}

// A shown field is the user's text: a "%2" in it is not a placeholder.
TEST(WordRatingError, LeavesPlaceholdersInTheFieldAlone) {
    // With no line set, no prefix appears. The expected text keeps "%2%1" byte for byte, so the
    // test fails if the wording fills placeholders again after inserting the field.
    const RatingError error{.kind = RatingErrorKind::NotANumber, .field = 1, .shownField = "%2%1"};
    EXPECT_EQ(WordRatingError(error, WordingIn(Language::English)),
              "field 1 “%2%1” is not a whole number");
}

// The place word and its number come before the message, joined by ": ". The message "x" passes
// through unchanged in both languages.
TEST(WordInputPlace, NamesTheLineOrTheArgument) {
    EXPECT_EQ(WordInputPlace(InputPlace::Line, 3, "x", WordingIn(Language::English)), "line 3: x");
    EXPECT_EQ(WordInputPlace(InputPlace::Argument, 2, "x", WordingIn(Language::English)),
              "argument 2: x");
    EXPECT_EQ(WordInputPlace(InputPlace::Line, 3, "x", WordingIn(Language::Russian)),
              "строка 3: x");
    EXPECT_EQ(WordInputPlace(InputPlace::Argument, 2, "x", WordingIn(Language::Russian)),
              "аргумент 2: x");
}

} // namespace
} // namespace tarvel
