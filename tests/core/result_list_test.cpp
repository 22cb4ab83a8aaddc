// SPDX-License-Identifier: MIT
// The sorted list the estimate is shown from.

#include "result_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvel {
namespace {

TEST(ResultList, SortsByTextAndPutsANewEqualEntryFirst) {
    ResultList list;
    list.Add({{' ', '1', '2'}, 0});
    list.Add({{' ', ' ', '6'}, 1});
    list.Add({{'1', '0', '0'}, 2});
    list.Add({{' ', '1', '2'}, 3});
    list.Add({{' ', ' ', '0'}, 4});
    list.Add({{' ', '1', '2'}, 5});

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

} // namespace
} // namespace tarvel
