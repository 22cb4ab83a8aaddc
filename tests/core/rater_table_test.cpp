// SPDX-License-Identifier: MIT
// Tables of raters as survey tools and spreadsheets write them: the header's columns, the cells'
// quoting, the bad rows set aside with their reasons while the others are read.

#include "rater_table.h"

#include "rater_fault_wording.h"
#include "table_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvel {
namespace {

// A name column followed by fifteen untitled-by-trait columns. As csv_in_trait_order shows, such
// cells are read by position in trait order.
const std::string PositionalHeader = "name,t1,t2,t3,t4,t5,t6,t7,t8,t9,t10,t11,t12,t13,t14,t15\n";

struct GoodCase {
    const char* name;
    std::string table;
    std::vector<std::string> names;
    std::vector<RatingArray> ratings;
};

class RaterTableReadTest : public testing::TestWithParam<GoodCase> {};

// ASSERT stops the test when the whole table is refused, since no raters or row faults are checked
// in that case.
TEST_P(RaterTableReadTest, ReadsEveryRater) {
    const RaterTable table = ReadRaterTable(GetParam().table);
    ASSERT_FALSE(table.fault.has_value());
    // gtest builds the streamed message only when the expectation fails, so front() is never
    // called on an empty vector.
    EXPECT_TRUE(table.rowFaults.empty())
        << WordRaterRowFault(table.rowFaults.front(), Language::English);
    std::vector<std::string> names;
    std::vector<RatingArray> ratings;
    for (const Rater& rater : table.raters) {
        names.push_back(rater.name);
        ratings.push_back(rater.ratings);
    }
    EXPECT_EQ(names, GetParam().names);
    EXPECT_EQ(ratings, GetParam().ratings);
}

// Counting and FirstAndLast are the arrays the cases expect. FirstAndLast rates trait 0 at -4 and
// trait 14 at 3, and Blank leaves every trait at 0.
const RatingArray Counting = {1, 2, 3, 4, -1, -2, -3, -4, 0, 1, 2, 3, 4, -1, -2};
const RatingArray Blank{};
const RatingArray FirstAndLast = {-4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};

// The cases show the table reader accepting comma, tab and semicolon delimiters, CRLF line ends, a
// missing final line end, a leading byte-order mark, plus signs, spaces around a number, and
// doubled quotes inside a quoted cell. In the named-columns case, 3 lands in QD (trait 14) and -4
// in EI (trait 0), and the time stamp column is skipped.
INSTANTIATE_TEST_SUITE_P(
    Tables, RaterTableReadTest,
    testing::Values(
        GoodCase{"csv_in_trait_order",
                 PositionalHeader + "Anna,1,2,3,4,-1,-2,-3,-4,0,1,2,3,4,-1,-2\n",
                 {"Anna"},
                 {Counting}},
        GoodCase{"tsv_crlf_and_no_final_line_end",
                 "Rater\tq1\tq2\tq3\tq4\tq5\tq6\tq7\tq8\tq9\tq10\tq11\tq12\tq13\tq14\tq15\r\n"
                 "Anna\t1\t2\t3\t4\t-1\t-2\t-3\t-4\t0\t1\t2\t3\t4\t-1\t-2",
                 {"Anna"},
                 {Counting}},
        GoodCase{"semicolons_as_a_european_spreadsheet_writes",
                 "Имя;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15\n"
                 "Борис;-4;;;;;;;;;;;;;;+3\n",
                 {"Борис"},
                 {FirstAndLast}},
        GoodCase{"empty_cells_are_zero_and_blank_lines_skipped",
                 PositionalHeader + "\nAnna,,,,,,,,,,,,,,,\n\n" + "Boris, -4 ,,,,,,,,,,,,,,3\n\n",
                 {"Anna", "Boris"},
                 {Blank, FirstAndLast}},
        GoodCase{"byte_order_mark_and_quoted_cells",
                 "\xEF\xBB\xBF" + PositionalHeader +
                     "\"Smith, \"\"Anna\"\"\nsecond line\",\"-4\",,,,,,,,,,,,,,\"3\"\n",
                 {"Smith, \"Anna\"\nsecond line"},
                 {FirstAndLast}},
        // A spreadsheet may format negatives with the minus sign.
        GoodCase{"the_minus_sign",
                 PositionalHeader + "Anna,\u22124,,,,,,,,,,,,,,+3\n",
                 {"Anna"},
                 {FirstAndLast}},
        // Named columns in any order, by code, English or Russian pole names, with a column no
        // trait is named after (a time stamp) beside them.
        GoodCase{"columns_named_after_traits_in_any_order",
                 "QD,Timestamp,EI,Intuition,Thinking-Feeling,\"Иррациональность / "
                 "Рациональность\",CF,yo,Статика,Democracy,ts,Constructivism,PN,Решительность,"
                 "Весёлость,Процесс,Name\n"
                 "3,2026-12-17 10:00,-4" +
                     std::string(14, ',') + "Anna\n",
                 {"Anna"},
                 {FirstAndLast}},
        GoodCase{"a_name_column_anywhere_when_named",
                 "t1,t2,t3,t4,t5,t6,t7,t8,t9,t10,t11,t12,t13,t14,t15,Оценщик\n"
                 "-4,,,,,,,,,,,,,,3,Anna\n",
                 {"Anna"},
                 {FirstAndLast}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

// For each trait in both languages, the code, each pole name and both poles joined by an en dash
// must map to that trait. Other titles give -1, including "q7", even though q-titled columns are
// read by position in the tab case.
TEST(RaterTable, NamesEachTraitByItsCodeAndPoleNames) {
    for (int trait = 0; trait < TraitCount; ++trait) {
        for (const Language language : {Language::Russian, Language::English}) {
            const TableNames& names = TableNamesIn(language);
            const std::string left(names.leftPoles[trait]);
            const std::string right(names.rightPoles[trait]);
            EXPECT_EQ(TraitOfHeader(TraitCodes[trait]), trait);
            EXPECT_EQ(TraitOfHeader(left), trait) << left;
            EXPECT_EQ(TraitOfHeader(right), trait) << right;
            EXPECT_EQ(TraitOfHeader(left + " – " + right), trait) << left;
        }
    }
    EXPECT_EQ(TraitOfHeader("name"), -1);
    EXPECT_EQ(TraitOfHeader("q7"), -1);
    EXPECT_EQ(TraitOfHeader(""), -1);
}

struct BadRowCase {
    const char* name;
    std::string row;
    RaterRowFault fault;
};

class RaterTableBadRowTest : public testing::TestWithParam<BadRowCase> {};

// The bad row stands between two good ones, which are read.
TEST_P(RaterTableBadRowTest, SetsTheRowAsideWithItsReason) {
    // Header is row 1, Anna row 2, the bad row 3 and Boris row 4. Boris keeps row 4, so a rater's
    // row counts the bad row that was set aside.
    const RaterTable table = ReadRaterTable(PositionalHeader + "Anna,1,,,,,,,,,,,,,,\n" +
                                            GetParam().row + "Boris,-1,,,,,,,,,,,,,,\n");
    ASSERT_FALSE(table.fault.has_value());
    ASSERT_EQ(table.rowFaults.size(), 1u);
    EXPECT_EQ(table.rowFaults[0], GetParam().fault);
    ASSERT_EQ(table.raters.size(), 2u);
    EXPECT_EQ(table.raters[0].name, "Anna");
    EXPECT_EQ(table.raters[1].name, "Boris");
    EXPECT_EQ(table.raters[1].row, 4u);
}

// Column counts from 1 and includes the name column, so column is trait + 2: trait 0 is column 2
// and trait 14 is column 16. Unlike the estimator, which clamps, the table sets aside a row
// holding 9 or -5.
INSTANTIATE_TEST_SUITE_P(Rows, RaterTableBadRowTest,
                         testing::Values(BadRowCase{"not_a_number",
                                                    "Vera,,,x,,,,,,,,,,,,\n",
                                                    {.kind = RaterRowFaultKind::NotARating,
                                                     .row = 3,
                                                     .shownName = "Vera",
                                                     .column = 4,
                                                     .trait = 2,
                                                     .shownCell = "x"}},
                                         BadRowCase{"a_fraction",
                                                    "Vera,2.5,,,,,,,,,,,,,,\n",
                                                    {.kind = RaterRowFaultKind::NotARating,
                                                     .row = 3,
                                                     .shownName = "Vera",
                                                     .column = 2,
                                                     .trait = 0,
                                                     .shownCell = "2.5"}},
                                         BadRowCase{"out_of_range",
                                                    "Vera,,,,,,,,,,,,,,,-5\n",
                                                    {.kind = RaterRowFaultKind::OutOfRange,
                                                     .row = 3,
                                                     .shownName = "Vera",
                                                     .column = 16,
                                                     .trait = 14,
                                                     .shownCell = "-5"}},
                                         BadRowCase{"too_few_cells",
                                                    "Vera,1,2\n",
                                                    {.kind = RaterRowFaultKind::WrongCellCount,
                                                     .row = 3,
                                                     .shownName = "Vera",
                                                     .cellCount = 3,
                                                     .headerCellCount = 16}},
                                         BadRowCase{"no_name",
                                                    " ,1,,,,,,,,,,,,,,\n",
                                                    {.kind = RaterRowFaultKind::NoName, .row = 3}},
                                         // The escape keeps a terminal safe from what a name holds.
                                         BadRowCase{"a_name_shown_safely",
                                                    "\"V\x1b[2Jera\",9,,,,,,,,,,,,,,\n",
                                                    {.kind = RaterRowFaultKind::OutOfRange,
                                                     .row = 3,
                                                     .shownName = "V\\x1b[2Jera",
                                                     .column = 2,
                                                     .trait = 0,
                                                     .shownCell = "9"}}),
                         [](const testing::TestParamInfo<BadRowCase>& info) {
                             return info.param.name;
                         });

TEST(RaterTable, CountsRowsAsTheFileHoldsThem) {
    // The quoted name spans two lines, which are one row; the blank line is a row of its own.
    const RaterTable table = ReadRaterTable(PositionalHeader + "\"An\nna\",1,,,,,,,,,,,,,,\n\n" +
                                            "Vera,x,,,,,,,,,,,,,,\n");
    ASSERT_EQ(table.rowFaults.size(), 1u);
    EXPECT_EQ(table.rowFaults[0].row, 4u);
    ASSERT_EQ(table.raters.size(), 1u);
    EXPECT_EQ(table.raters[0].row, 2u);
}

TEST(RaterTable, AnUnclosedQuoteEndsTheTableAtItsRow) {
    // The quote opened on row 3 never closes, so it takes in the rest of the file, including the
    // Boris line. The shown name is that rest with its line ends escaped, and only Anna is read.
    const RaterTable table =
        ReadRaterTable(PositionalHeader + "Anna,1,,,,,,,,,,,,,,\n\"Vera,1,,,,,,,,,,,,,,\nBoris\n");
    ASSERT_EQ(table.raters.size(), 1u);
    ASSERT_EQ(table.rowFaults.size(), 1u);
    EXPECT_EQ(table.rowFaults[0], (RaterRowFault{.kind = RaterRowFaultKind::UnclosedQuote,
                                                 .row = 3,
                                                 .shownName = "Vera,1,,,,,,,,,,,,,,\\nBoris\\n"}));
}

struct TableFaultCase {
    const char* name;
    std::string table;
    RaterTableFault fault;
};

class RaterTableFaultTest : public testing::TestWithParam<TableFaultCase> {};

// A whole-table fault leaves no raters, even where data rows follow the header.
TEST_P(RaterTableFaultTest, RefusesTheWholeTable) {
    const RaterTable table = ReadRaterTable(GetParam().table);
    ASSERT_TRUE(table.fault.has_value());
    EXPECT_EQ(*table.fault, GetParam().fault);
    EXPECT_TRUE(table.raters.empty());
}

// The length 9 keeps the NUL inside the string, where the char* constructor would stop at it. A
// line of only delimiters counts as blank. In a_trait_twice, the code and the pole name map to the
// same trait 0.
INSTANTIATE_TEST_SUITE_P(
    Tables, RaterTableFaultTest,
    testing::Values(TableFaultCase{"empty", "", {.kind = RaterTableFaultKind::NoHeader}},
                    TableFaultCase{
                        "blank_lines", "\n \n,,\n", {.kind = RaterTableFaultKind::NoHeader}},
                    TableFaultCase{"a_nul_byte",
                                   std::string("name,a\0b\n", 9),
                                   {.kind = RaterTableFaultKind::NotTextFile}},
                    TableFaultCase{"too_few_columns_unnamed",
                                   "name,a,b,c\nAnna,1,2,3\n",
                                   {.kind = RaterTableFaultKind::ColumnCount, .columnCount = 4}},
                    TableFaultCase{"a_named_trait_missing",
                                   "name,EI,NS,TF,PJ,CF,YO,SD,DA,TS,CE,PN,JD,MS,PR\n",
                                   {.kind = RaterTableFaultKind::MissingTrait, .trait = 14}},
                    TableFaultCase{"a_trait_twice",
                                   "name,EI,Introversion\n",
                                   {.kind = RaterTableFaultKind::TraitTwice, .trait = 0}},
                    TableFaultCase{"no_name_column",
                                   "EI,NS,TF,PJ,CF,YO,SD,DA,TS,CE,PN,JD,MS,PR,QD\n",
                                   {.kind = RaterTableFaultKind::NoNameColumn}}),
    [](const testing::TestParamInfo<TableFaultCase>& info) { return info.param.name; });

// A single ratings line with pipes is not taken for a table, while a header whose second column is
// a trait code is, with any of the three delimiters.
TEST(RaterTable, IsToldFromARatingsFile) {
    EXPECT_FALSE(IsRaterTable("1|2|3|4|0|0|0|0|0|0|0|0|0|0|-4\n"));
    EXPECT_TRUE(IsRaterTable("name,EI\n"));
    EXPECT_TRUE(IsRaterTable("name\tEI\n"));
    EXPECT_TRUE(IsRaterTable("name;EI\n"));
}

} // namespace
} // namespace tarvel
