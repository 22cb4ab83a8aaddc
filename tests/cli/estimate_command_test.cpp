// SPDX-License-Identifier: MIT
// tarvel-estimate run as a script runs it: arguments or standard input in, text and status out.

#include "run_estimate.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace estimate_command;

// Fifteen fields is the count the command demands. TraitZeroAtMinus4 rates the first trait at the
// strongest left lean and leaves the rest unrated.
const std::string Zeros = "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0";
const std::string TraitZeroAtMinus4 = "-4|0|0|0|0|0|0|0|0|0|0|0|0|0|0";

// Text output for a text with nothing rated: no trait is rated, so all 840 bases influence and
// each of the sixteen types gets 100 / 16 = 6.25, rounded to 6. The percent is padded to three
// characters, as "\t 12%" and "\t100%" also show.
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

// Output for TraitZeroAtMinus4: 224 of 840 bases influence, and only eight types appear, because
// the estimator lists no type whose score is zero.
const std::string EvenTypesAt12 =
    "Дон Кихот, ENTP\t 12%\nГюго, ESFJ\t 12%\nГамлет, ENFJ\t 12%\nЖуков, ESTP\t 12%\n"
    "Джек Лондон, ENTJ\t 12%\nНаполеон, ESFP\t 12%\nШтирлиц, ESTJ\t 12%\n"
    "Гексли, ENFP\t 12%\nЧисло влияющих базисов: 224 из 840\n\n";

// Each argument is one rating text, and the estimates print in argument order, each ending with a
// blank line. Four strongest right ratings leave one influencing basis and one type at 100%.
TEST(EstimateCommand, PrintsEachArgumentsEstimateAsTheWindowListsIt) {
    const Outcome outcome = RunEstimate({Zeros, "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.out,
              SixteenAtSix() + "Драйзер, ISFJ\t100%\nЧисло влияющих базисов: 1 из 840\n\n");
}

TEST(EstimateCommand, ReadsLinesSkipsBlanksAndRejectsBadTextsByLineNumber) {
    const Outcome outcome = RunEstimate({}, Zeros + "\n \t\n0|0|0|0|0|0|abc|0|0|0|0|0|0|0|0\n" +
                                                TraitZeroAtMinus4 + "\r\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "tarvel-estimate: line 3: field 7 “abc” is not a whole number\n");
    EXPECT_EQ(outcome.out, SixteenAtSix() + EvenTypesAt12);
}

// The first argument's estimate is printed before the second argument is rejected; arguments are
// numbered from 1.
TEST(EstimateCommand, NamesARejectedArgument) {
    const Outcome outcome = RunEstimate({Zeros, "1|2"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, SixteenAtSix());
    EXPECT_EQ(outcome.err, "tarvel-estimate: argument 2: the number of fields is 2, not 15\n");
}

// One run of the command: its exact status and standard error, and only the start of its standard
// output, since help and version texts run longer than checked.
struct OptionCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string outStart;
    std::string err;
};

class EstimateOptions : public ::testing::TestWithParam<OptionCase> {};

// An argument list that CannotPass names a reason for is skipped, not failed.
TEST_P(EstimateOptions, AnswerAsGnuProgramsDo) {
    const OptionCase& c = GetParam();
    if (const std::optional<std::string> reason = CannotPass(c.arguments)) {
        GTEST_SKIP() << *reason;
    }
    const Outcome outcome = RunEstimate(c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out.substr(0, c.outStart.size()), c.outStart);
    EXPECT_EQ(outcome.err, c.err);
}

// Every usage error, status 2, ends with this hint; a rejected text, status 1, does not.
const std::string TryHelp = "Try 'tarvel-estimate --help'\n";

// A leading "-4" is a text while "-x" is an unknown option. Help given before a text or a bad
// option wins. After "--" everything is a text, and texts are numbered from the first text, not
// counting the options. One trailing CR is stripped from an argument, while any other is shown as
// \r. An argument over 65536 bytes is rejected by its length alone, and the texts after it are
// still estimated.
INSTANTIATE_TEST_SUITE_P(
    Arguments, EstimateOptions,
    ::testing::Values(
        OptionCase{"LongHelp", {"--help"}, 0, "Usage: tarvel-estimate", ""},
        OptionCase{"ShortHelp", {"-h"}, 0, "Usage: tarvel-estimate", ""},
        OptionCase{"HelpBeforeATextWins", {"-h", Zeros}, 0, "Usage: tarvel-estimate", ""},
        OptionCase{"LongVersion", {"--version"}, 0, "tarvel-estimate (tarvel) 1.0.0\n", ""},
        OptionCase{
            "HelpBeforeABadOptionWins", {"--help", "--bogus"}, 0, "Usage: tarvel-estimate", ""},
        OptionCase{"UnknownFormat",
                   {"--format=xml", Zeros},
                   2,
                   "",
                   "tarvel-estimate: unknown format 'xml': use text, tsv or json\n" + TryHelp},
        OptionCase{"UnknownLanguage",
                   {"--language", "de", Zeros},
                   2,
                   "",
                   "tarvel-estimate: unknown language 'de': use ru or en\n" + TryHelp},
        OptionCase{"FormatWithoutItsValue",
                   {"--format"},
                   2,
                   "",
                   "tarvel-estimate: option '--format' requires an argument\n" + TryHelp},
        OptionCase{"LanguageTakesTheNextArgument",
                   {"--language", "en", "--format", "tsv", Zeros},
                   0,
                   "input\tratings\tbases\terror\tENTP\t",
                   ""},
        OptionCase{"ShortVersion", {"-V"}, 0, "tarvel-estimate (tarvel) 1.0.0\n", ""},
        OptionCase{"UnknownLongOption",
                   {"--bogus", Zeros},
                   2,
                   "",
                   "tarvel-estimate: unknown option '--bogus'\n" + TryHelp},
        OptionCase{"UnknownShortOption",
                   {"-x"},
                   2,
                   "",
                   "tarvel-estimate: unknown option '-x'\n" + TryHelp},
        OptionCase{"NegativeFirstRatingIsAText", {TraitZeroAtMinus4}, 0, EvenTypesAt12, ""},
        OptionCase{"NegativeFirstRatingAfterAnotherText",
                   {Zeros, TraitZeroAtMinus4},
                   0,
                   SixteenAtSix() + EvenTypesAt12,
                   ""},
        OptionCase{"DoubleDashEndsTheOptions", {"--", TraitZeroAtMinus4}, 0, EvenTypesAt12, ""},
        OptionCase{"AnOptionAfterDoubleDashIsAText",
                   {"--", "--help"},
                   1,
                   "",
                   "tarvel-estimate: argument 1: field 1 “--help” is not a whole number\n"},
        OptionCase{"ArgumentsCountFromTheFirstText",
                   {"--", Zeros, "-1"},
                   1,
                   SixteenAtSix(),
                   "tarvel-estimate: argument 2: the number of fields is 1, not 15\n"},
        OptionCase{
            "OneTrailingCrOfAnArgumentStripped", {TraitZeroAtMinus4 + "\r"}, 0, EvenTypesAt12, ""},
        OptionCase{"AnyOtherCrInAnArgumentShownEscaped",
                   {"0\r|0|0|0|0|0|0|0|0|0|0|0|0|0|0\r"},
                   1,
                   "",
                   "tarvel-estimate: argument 1: field 1 “0\\r” is not a whole number\n"},
        OptionCase{"ALongArgumentIsRejectedByItsLength",
                   {std::string(65537, '0'), Zeros},
                   1,
                   SixteenAtSix(),
                   "tarvel-estimate: argument 1: longer than 65536 bytes\n"}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

// The help must name all three exit statuses; the search looks for "0 if", "1 if" and "2 if".
TEST(EstimateCommand, HelpTellsTheExitStatuses) {
    const std::string help = RunEstimate({"--help"}).out;
    for (const char* status : {"0 if", "1 if", "2 if"}) {
        EXPECT_NE(help.find(status), std::string::npos) << status;
    }
}

struct InputCase {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
};

class EstimateInput : public ::testing::TestWithParam<InputCase> {};

// The status must be 1 exactly when the case expects an error message, and 0 otherwise.
TEST_P(EstimateInput, EstimatesOrNamesEachLine) {
    const Outcome outcome = RunEstimate({}, GetParam().input);
    EXPECT_EQ(outcome.status, GetParam().err.empty() ? 0 : 1);
    EXPECT_EQ(outcome.out, GetParam().out);
    EXPECT_EQ(outcome.err, GetParam().err);
}

const std::string Bom = "\xef\xbb\xbf";

// A byte-order mark is skipped only at the start of the input; elsewhere it is field bytes. Bytes
// unfit to show, such as an escape, a NUL, invalid UTF-8 or a later mark, appear as \xNN. A line
// over 65536 bytes is reported without its content, and the next line is still read. The limit
// itself is accepted: 65536 − 28 zeros plus fourteen "|0" pairs (28 bytes) make exactly 65536,
// newline excluded. A rating with 60000 leading zeros still reads as −4.
INSTANTIATE_TEST_SUITE_P(
    Lines, EstimateInput,
    ::testing::Values(
        InputCase{"ByteOrderMarkAtTheStartSkipped", Bom + TraitZeroAtMinus4 + "\r\n", EvenTypesAt12,
                  ""},
        InputCase{"ByteOrderMarkLaterShownEscaped", Zeros + "\n" + Bom + Zeros + "\n",
                  SixteenAtSix(),
                  "tarvel-estimate: line 2: field 1 “\\xef\\xbb\\xbf0” holds a byte-order mark, "
                  "which only the start of a text may hold\n"},
        InputCase{"EscapeSequenceShownEscaped", "3|\x1b[31mX|0|0|0|0|0|0|0|0|0|0|0|0|0\n", "",
                  "tarvel-estimate: line 1: field 2 “\\x1b[31mX” is not a whole number\n"},
        InputCase{"NulAndInvalidUtf8ShownEscaped",
                  std::string("0|") + '\0' + "\xff|0|0|0|0|0|0|0|0|0|0|0|0|0\n", "",
                  "tarvel-estimate: line 1: field 2 “\\x00\\xff” is not a whole number\n"},
        InputCase{"ALongLineIsSkippedAndTheNextRead",
                  std::string(200000, '0') + "|x\n" + TraitZeroAtMinus4 + "\n", EvenTypesAt12,
                  "tarvel-estimate: line 1: longer than 65536 bytes\n"},
        InputCase{"ALineAtTheLimitIsChecked",
                  std::string(65536 - 28, '0') + "|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n", SixteenAtSix(),
                  ""},
        InputCase{"LeadingZerosOfAnyNumberRead",
                  "-" + std::string(60000, '0') + "4|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n", EvenTypesAt12,
                  ""}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

// Output that never arrived is no success: the loss is said and the status is 1.
TEST(EstimateCommand, ReportsAFullDisk) {
    // FullDevice gives a path whose writes fail as a full disk, where the system has one.
    const std::optional<std::string> fullDevice = FullDevice();
    if (!fullDevice) {
        GTEST_SKIP() << "no device here fails writes as a full disk";
    }
    const Scratch scratch;
    // This input feeds the two runs that read standard input: the one with no arguments and the
    // one with --format=tsv.
    std::ofstream(scratch / "in") << Zeros << '\n';
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{Zeros},
                                                      std::vector<std::string>{},
                                                      {"--help"},
                                                      {"--version"},
                                                      {"--format=tsv"},
                                                      {"--format=json", Zeros}}) {
        // Only standard output goes to the full device; standard error goes to a file read after
        // each run, and the streamed argument count tells the runs apart.
        const Streams streams{(scratch / "in").string(), *fullDevice, (scratch / "err").string()};
        EXPECT_EQ(Wait(Start(arguments, streams)), 1) << arguments.size();
        EXPECT_EQ(ReadFile(streams.err), "tarvel-estimate: write error: No space left on device\n");
    }
}

#ifndef _WIN32
// Windows has neither SIGPIPE nor reads of a directory: estimate_command_windows_test.cpp holds
// the closed pipe and the unreadable input of its own.
TEST(EstimateCommand, ReportsAPipeClosedWhileSigpipeIsIgnored) {
    // One run per format, since each format writes its output its own way.
    for (const char* format : {"--format=text", "--format=tsv", "--format=json"}) {
        const Scratch scratch;
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ::close(ends[0]);
        // The read end is already closed, so the command's first write to this path fails with
        // EPIPE rather than blocking.
        const std::string pipe = "/dev/fd/" + std::to_string(ends[1]);
        const auto previous = std::signal(SIGPIPE, SIG_IGN); // inherited by the command as ignored
        const Streams streams{"/dev/null", pipe, (scratch / "err").string()};
        const int status = Wait(Start({format, Zeros}, streams));
        // The earlier disposition comes back right after the run, so later tests start with
        // SIGPIPE as before.
        std::signal(SIGPIPE, previous);
        ::close(ends[1]);
        EXPECT_EQ(status, 1) << format;
        EXPECT_EQ(ReadFile(streams.err), "tarvel-estimate: write error: Broken pipe\n") << format;
    }
}

// Standard input is the scratch directory itself, which cannot be read as a file.
TEST(EstimateCommand, ReportsAnInputThatCannotBeRead) {
    const Scratch scratch;
    const Streams streams{scratch.Path().string(), (scratch / "out").string(),
                          (scratch / "err").string()};
    EXPECT_EQ(Wait(Start({}, streams)), 1);
    EXPECT_EQ(ReadFile(streams.err), "tarvel-estimate: read error: Is a directory\n");
}
#endif

// Each message goes out in one write, so two programs that append to one log never mix lines:
// the log holds every message of both, each whole.
TEST(EstimateCommand, TwoInstancesSharingALogKeepTheirLinesWhole) {
    // AppendsMayOverlap gives a reason where this system's appends could interleave, and then the
    // test is skipped.
    if (const std::optional<std::string> reason = AppendsMayOverlap()) {
        GTEST_SKIP() << *reason;
    }
    const Scratch scratch;
    // Each line fails at its third field, so each instance writes 20000 messages to the log, many
    // enough for the two processes' writes to meet in time.
    constexpr int Lines = 20000;
    {
        std::ofstream input(scratch / "in");
        for (int line = 0; line < Lines; ++line) {
            input << "0|0|x\n";
        }
    }
    // Both processes get the same Streams, so both append to one log. O_APPEND puts each write at
    // its current end, and standard output is discarded.
    const Streams streams{(scratch / "in").string(), NullDevice, (scratch / "log").string(),
                          O_WRONLY | O_CREAT | O_APPEND};
    // Both processes are started before either is waited for, so they run at the same time.
    const ProcessId first = Start({}, streams);
    const ProcessId second = Start({}, streams);
    EXPECT_EQ(Wait(first), 1);
    EXPECT_EQ(Wait(second), 1);
    // Each line must be one whole message; a torn or mixed write would break the prefix or the
    // suffix.
    std::istringstream log(ReadFile(streams.err));
    int whole = 0;
    for (std::string line; std::getline(log, line);) {
        EXPECT_TRUE(line.starts_with("tarvel-estimate: line ") &&
                    line.ends_with(": field 3 “x” is not a whole number"))
            << line;
        ++whole;
    }
    // Exactly 2 × 20000 lines shows that no message was lost or merged into another.
    EXPECT_EQ(whole, 2 * Lines);
}

} // namespace
