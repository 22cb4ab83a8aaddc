// SPDX-License-Identifier: MIT
// The sorted list the estimate is shown from.

#include "result_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvel {
namespace {

// Three entries share 12%: they come out newest first (types 5, 3, 0), after lower percentages and
// before higher ones. Text pads the percentage to three characters, so 0 reads "  0".
TEST(ResultList, SortsByPercentageAndPutsANewEqualEntryFirst) {
    ResultList list;
    list.Add({12, 0});
    list.Add({6, 1});
    list.Add({100, 2});
    list.Add({12, 3});
    list.Add({0, 4});
    list.Add({12, 5});

    std::vector<std::pair<std::string_view, int>> seen;
    for (const ResultEntry& entry : list) {
        seen.emplace_back(entry.Text(), entry.Type);
    }
    const std::vector<std::pair<std::string_view, int>> expected = {
        {"  0", 4}, {"  6", 1}, {" 12", 5}, {" 12", 3}, {" 12", 0}, {"100", 2}};
    EXPECT_EQ(seen, expected);

    list.Clear();
    EXPECT_TRUE(list.empty());
}

// A named input for the Assign suite; name becomes the generated test's name.
struct AssignCase {
    const char* name;
    std::vector<ResultEntry> added;
};

// gtest calls this to print a failing case, so only its name shows rather than its raw bytes.
void PrintTo(const AssignCase& c, std::ostream* out) {
    *out << c.name;
}

// Gives each entry its position as Type, so equal percentages stay distinguishable: {6, 6} becomes
// {6, 0}, {6, 1}.
std::vector<ResultEntry> Entries(std::initializer_list<int> percentages) {
    std::vector<ResultEntry> entries;
    for (const int percentage : percentages) {
        entries.push_back({percentage, static_cast<int>(entries.size())});
    }
    return entries;
}

// Flattens a list to (text, type) pairs so two lists compare with one EXPECT_EQ.
std::vector<std::pair<std::string_view, int>> Contents(const ResultList& list) {
    std::vector<std::pair<std::string_view, int>> contents;
    for (const ResultEntry& entry : list) {
        contents.emplace_back(entry.Text(), entry.Type);
    }
    return contents;
}

class ResultListAssign : public testing::TestWithParam<AssignCase> {};

// Assign is the estimator's way to fill the list; it must leave exactly what adding one by one
// leaves, also in a list that held entries before.
TEST_P(ResultListAssign, GivesTheListThatAddingInTurnGives) {
    const std::vector<ResultEntry>& added = GetParam().added;
    ResultList byAdding;
    for (const ResultEntry& entry : added) {
        byAdding.Add(entry);
    }
    ResultList assigned;
    // Two earlier entries that must vanish: Assign replaces the contents rather than adding to
    // them.
    assigned.Add({100, 7});
    assigned.Add({1, 3});
    assigned.Assign(added);
    EXPECT_EQ(Contents(assigned), Contents(byAdding));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultListAssign,
    testing::Values(
        AssignCase{"empty", {}}, AssignCase{"one", Entries({42})},
        AssignCase{"sixteen_equal", Entries({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6})},
        AssignCase{"ascending", Entries({0, 1, 9, 10, 99, 100})},
        AssignCase{"descending", Entries({100, 50, 12, 7, 0})},
        AssignCase{"mixed_with_equal_runs", Entries({7, 12, 7, 0, 12, 100, 7, 0, 38, 38, 7})},
        AssignCase{"sixteen_distinct",
                   Entries({15, 3, 14, 0, 11, 7, 2, 13, 9, 1, 12, 5, 10, 4, 8, 6})}),
    [](const testing::TestParamInfo<AssignCase>& info) { return std::string(info.param.name); });

// A choice lasts while the list holds the type, at whatever place, and ends when it leaves.
TEST(KeptChoice, KeepsAListedTypeAndDropsOneThatLeftTheList) {
    ResultList list;
    list.Add({88, 9});
    list.Add({12, 5});
    // The list sorts 5 (12%) first and 9 (88%) last, and both are kept; a type not listed, or no
    // choice, gives nullopt.
    EXPECT_EQ(KeptChoice(list, 9), 9);
    EXPECT_EQ(KeptChoice(list, 5), 5);
    EXPECT_EQ(KeptChoice(list, 0), std::nullopt);
    EXPECT_EQ(KeptChoice(list, std::nullopt), std::nullopt);
    list.Clear();
    // Once cleared, even a type that was kept a moment ago is dropped.
    EXPECT_EQ(KeptChoice(list, 9), std::nullopt);
}

} // namespace
} // namespace tarvel
