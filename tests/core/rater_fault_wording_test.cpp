// SPDX-License-Identifier: MIT
// What a table of raters cannot give, in both languages of the core, from the one set of texts the
// window translates.

#include "rater_fault_wording.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// The ranges are written with the minus sign "−4", while a quoted cell keeps its characters as
// given, so "-5" keeps its hyphen. Each fault sets only the fields its kind uses.
TEST(WordRaterRowFault, WordsEachFaultInRussianAndInTheWindowsEnglish) {
    using enum RaterRowFaultKind;
    const struct {
        RaterRowFault fault;
        const char* russian;
        const char* english;
    } cases[] = {
        {{.kind = NotARating,
          .row = 3,
          .shownName = "Vera",
          .column = 4,
          .trait = 2,
          .shownCell = "x"},
         "строка 3 (Vera): столбец 4 «x» — не оценка от −4 до 4",
         "row 3 (Vera): column 4 “x” is not a rating from −4 to 4"},
        {{.kind = OutOfRange,
          .row = 3,
          .shownName = "Vera",
          .column = 16,
          .trait = 14,
          .shownCell = "-5"},
         "строка 3 (Vera): столбец 16 «-5» — не оценка от −4 до 4",
         "row 3 (Vera): column 16 “-5” is not a rating from −4 to 4"},
        {{.kind = WrongCellCount,
          .row = 3,
          .shownName = "Vera",
          .cellCount = 3,
          .headerCellCount = 16},
         "строка 3 (Vera): ячеек 3, а в заголовке 16",
         "row 3 (Vera): 3 cells, where the header has 16"},
        {{.kind = NoName, .row = 3}, "строка 3: нет имени", "row 3: no name"},
        {{.kind = UnclosedQuote, .row = 7, .shownName = "Vera,1,\\nBoris\\n"},
         "строка 7 (Vera,1,\\nBoris\\n): кавычка не закрыта",
         "row 7 (Vera,1,\\nBoris\\n): a quote that is never closed"},
    };
    // The same fault value is worded in both languages, so the two texts cannot drift apart in the
    // fields they quote.
    for (const auto& c : cases) {
        EXPECT_EQ(WordRaterRowFault(c.fault, Language::Russian), c.russian);
        EXPECT_EQ(WordRaterRowFault(c.fault, Language::English), c.english);
    }
}

// A name and a cell are the user's text: a "%2" in them is not a placeholder.
TEST(WordRaterRowFault, LeavesPlaceholdersInTheNameAndTheCellAlone) {
    // Name and cell hold placeholder-like text. The expected outputs keep them verbatim, so the
    // wording must not substitute again inside text it has already inserted.
    const RaterRowFault fault{.kind = RaterRowFaultKind::NotARating,
                              .row = 3,
                              .shownName = "%1%3",
                              .column = 2,
                              .shownCell = "%2"};
    EXPECT_EQ(WordRaterRowFault(fault, Language::English),
              "row 3 (%1%3): column 2 “%2” is not a rating from −4 to 4");
    EXPECT_EQ(WordRaterRowFault(fault, Language::Russian),
              "строка 3 (%1%3): столбец 2 «%2» — не оценка от −4 до 4");
}

TEST(WordRaterTableFault, WordsEachFaultInRussianAndInTheWindowsEnglish) {
    using enum RaterTableFaultKind;
    // Table faults carry no row or name; each kind uses at most one number.
    const struct {
        RaterTableFault fault;
        const char* russian;
        const char* english;
    } cases[] = {
        {{.kind = NotTextFile}, "это не текстовый файл", "not a text file"},
        {{.kind = NoHeader}, "нет строки заголовка", "no header row"},
        {{.kind = NoNameColumn}, "нет столбца с именами", "no name column"},
        {{.kind = ColumnCount, .columnCount = 4},
         "столбцов 4, а не имя и 15 оценок, и ни один не назван по признаку",
         "4 columns, not a name and 15 ratings, and none named after a trait"},
        {{.kind = MissingTrait, .trait = 14},
         "нет столбца признака QD",
         "no column for the trait QD"},
        {{.kind = TraitTwice, .trait = 0},
         "два столбца признака EI",
         "two columns for the trait EI"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordRaterTableFault(c.fault, Language::Russian), c.russian);
        EXPECT_EQ(WordRaterTableFault(c.fault, Language::English), c.english);
    }
}

// An empty name drops the parenthesis and leaves only the row number.
TEST(WordRaterRow, NamesTheRowByItsNumberAndItsName) {
    EXPECT_EQ(WordRaterRow(7, "Вера", Language::Russian), "строка 7 (Вера)");
    EXPECT_EQ(WordRaterRow(7, "", Language::Russian), "строка 7");
    EXPECT_EQ(WordRaterRow(7, "Vera", Language::English), "row 7 (Vera)");
    EXPECT_EQ(WordRaterRow(7, "", Language::English), "row 7");
}

} // namespace
} // namespace tarvel
