// SPDX-License-Identifier: MIT
// The table of byte-order marks and invisible characters that every reader shares, through
// tarvel-estimate's standard input and its arguments; and the language of its messages.

#include "reader_cases.h"
#include "run_estimate.h"

#include <gtest/gtest.h>

namespace {

using namespace estimate_command;
using reader_cases::ReaderCase;

class ReaderCases : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderCases, TakeOrRefuseTheLineOnStandardInputAndAsAnArgument) {
    const ReaderCase& c = GetParam();
    const std::string taken = RunEstimate({reader_cases::TakenRatings}).out;
    const Outcome fromInput = RunEstimate({}, c.input + "\n");
    const Outcome fromArgument = RunEstimate({c.input});
    if (c.fault.empty()) {
        for (const Outcome* outcome : {&fromInput, &fromArgument}) {
            EXPECT_EQ(outcome->status, 0);
            EXPECT_EQ(outcome->out, taken);
            EXPECT_EQ(outcome->err, "");
        }
        return;
    }
    EXPECT_EQ(fromInput.status, 1);
    EXPECT_EQ(fromInput.err, "tarvel-estimate: line 1: " + c.fault + "\n");
    EXPECT_EQ(fromArgument.status, 1);
    EXPECT_EQ(fromArgument.err, "tarvel-estimate: argument 1: " + c.fault + "\n");
}

INSTANTIATE_TEST_SUITE_P(Table, ReaderCases,
                         testing::ValuesIn(reader_cases::ReadCases(TARVEL_READER_CASES)),
                         [](const testing::TestParamInfo<ReaderCase>& info) {
                             return info.param.name;
                         });

// Without --language the messages stay in English, as scripts have read them; asked for, the
// language words them too.
TEST(MessageLanguage, IsEnglishUnlessALanguageIsAsked) {
    const struct {
        std::vector<std::string> options;
        const char* err;
    } cases[] = {
        {{}, "tarvel-estimate: argument 1: the number of fields is 2, not 15\n"},
        {{"--language=en"}, "tarvel-estimate: argument 1: the number of fields is 2, not 15\n"},
        {{"--language=ru"}, "tarvel-estimate: аргумент 1: полей: 2, а нужно 15\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.options;
        arguments.push_back("1|2");
        EXPECT_EQ(RunEstimate(arguments).err, c.err);
    }
    EXPECT_EQ(RunEstimate({"--language", "ru"}, "0|x\n").err,
              "tarvel-estimate: строка 1: поле 2 «x» — не целое число\n");
    EXPECT_TRUE(
        RunEstimate({"--language=ru", "--format=tsv"}, "1|2\n")
            .out.ends_with("\n1\t\t\tполей: 2, а нужно 15\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"));
}

} // namespace
