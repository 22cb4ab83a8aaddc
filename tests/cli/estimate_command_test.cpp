// SPDX-License-Identifier: MIT
// tarvel-estimate run as a script runs it: arguments or standard input in, text and status out.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the command with `arguments` (already quoted for the shell) and `input` on standard input.
Outcome RunEstimate(const std::string& arguments, const std::string& input = "") {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tarvel-estimate-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    const std::string command = std::string("'") + TARVEL_ESTIMATE_PATH + "' " + arguments + " <'" +
                                (dir / "in").string() + "' >'" + (dir / "out").string() + "' 2>'" +
                                (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    Outcome outcome{WEXITSTATUS(status), ReadFile(dir / "out"), ReadFile(dir / "err")};
    std::filesystem::remove_all(dir);
    return outcome;
}

std::string SixteenAtSix() {
    const char* names[] = {
        "Дон Кихот, ENTP",   "Дюма, ISFP",           "Гюго, ESFJ",     "Робеспьер, INTJ",
        "Гамлет, ENFJ",      "Максим Горький, ISTJ", "Жуков, ESTP",    "Есенин, INFP",
        "Джек Лондон, ENTJ", "Драйзер, ISFJ",        "Наполеон, ESFP", "Бальзак, INTP",
        "Штирлиц, ESTJ",     "Достоевский, INFJ",    "Гексли, ENFP",   "Габен, ISTP"};
    std::string text;
    for (const char* name : names) {
        text += std::string(name) + "\t  6%\n";
    }
    return text + "Число влияющих базисов: 840 из 840\n\n";
}

TEST(EstimateCommand, PrintsEachArgumentsEstimateAsTheWindowListsIt) {
    const Outcome outcome = RunEstimate("0\\|0\\|0\\|0\\|0\\|0\\|0\\|0\\|0\\|0\\|0\\|0\\|0\\|0\\|0 "
                                        "'4|4|4|4|0|0|0|0|0|0|0|0|0|0|0'");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
              SixteenAtSix() + "Драйзер, ISFJ\t100%\nЧисло влияющих базисов: 1 из 840\n\n");
}

TEST(EstimateCommand, ReadsLinesSkipsBlanksAndRejectsBadTextsByLineNumber) {
    const Outcome outcome = RunEstimate("", "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n"
                                            "\n"
                                            "0|0|0|0|0|0|abc|0|0|0|0|0|0|0|0\n"
                                            "-4|0|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              "tarvel-estimate: line 3: field 7 \"abc\" is not a rating from -4 to 4\n");
    const std::string evenTypesAt12 =
        "Дон Кихот, ENTP\t 12%\nГюго, ESFJ\t 12%\nГамлет, ENFJ\t 12%\nЖуков, ESTP\t 12%\n"
        "Джек Лондон, ENTJ\t 12%\nНаполеон, ESFP\t 12%\nШтирлиц, ESTJ\t 12%\n"
        "Гексли, ENFP\t 12%\nЧисло влияющих базисов: 224 из 840\n\n";
    EXPECT_EQ(outcome.out, SixteenAtSix() + evenTypesAt12);
}

TEST(EstimateCommand, NamesARejectedArgument) {
    const Outcome outcome = RunEstimate("'0|0|0|0|0|0|0|0|0|0|0|0|0|0|0' '1|2'");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, SixteenAtSix());
    EXPECT_EQ(outcome.err,
              "tarvel-estimate: argument 2: 2 fields, not the 15 ratings separated by \"|\"\n");
}

TEST(EstimateCommand, HelpPrintsUsage) {
    const Outcome outcome = RunEstimate("--help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out.rfind("Usage: tarvel-estimate", 0), 0u);
}

} // namespace
