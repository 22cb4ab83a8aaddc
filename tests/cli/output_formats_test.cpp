// SPDX-License-Identifier: MIT
// tarvel-estimate's three formats and two languages: the table and JSON Lines as a script reads
// them, each in agreement with the text and with the estimator on every text, rejected ones too.

#include "estimator.h"
#include "rating_check.h"
#include "rating_error_wording.h"
#include "rating_text.h"
#include "run_estimate.h"
#include "table_names.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace estimate_command;
using tarvel::Language;
using tarvel::TypeCount;

// Four fixed columns, then one per type in type order, so the type with number t sits in cell 4 +
// t. TsvReports reads the cells that way. Lines drops the newline, so comparisons add it back.
const std::string Header =
    "input\tratings\tbases\terror\tENTP\tISFP\tESFJ\tINTJ\tENFJ\tISTJ\tESTP\t"
    "INFP\tENTJ\tISFJ\tESFP\tINTP\tESTJ\tINFJ\tENFP\tISTP\n";

// Splits on '\n' with getline. A final newline adds no empty element, but an empty line between
// others gives an empty string, and TextReports uses that to separate blocks.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(TsvFormat, HasAHeaderAndARowForEveryTextInInputOrder) {
    const Outcome outcome = RunEstimate(
        {"--format=tsv"}, "+3|02|1|0|0|0|0|0|0|0|0|0|0|0|0\n\n0|0|x\n"
                          "3|3|3|3|3|3|3|3|3|3|3|3|3|3|3\n-4|0|0|0|0|0|0|0|0|0|0|0|0|0|0\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "tarvel-estimate: line 3: field 3 “x” is not a whole number\n");
    EXPECT_EQ(
        outcome.out,
        Header +
            "1\t3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\t8\t\t2\t13\t4\t6\t3\t10\t3\t8\t2\t13\t4\t6\t3\t"
            "8\t3\t10\n"
            "3\t\t\tfield 3 “x” is not a whole number\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
            "4\t3|3|3|3|3|3|3|3|3|3|3|3|3|3|3\t840\t\t0\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t"
            "7\t7\n"
            "5\t-4|0|0|0|0|0|0|0|0|0|0|0|0|0|0\t224\t\t12\t\t12\t\t12\t\t12\t\t12\t\t12\t\t12\t\t"
            "12\t\n");
}

// A line of spaces counts as blank, just as an empty one does. With no text the status is 0 and
// only the header comes out.
TEST(TsvFormat, IsJustTheHeaderForNoText) {
    const Outcome outcome = RunEstimate({"--format=tsv"}, "\n \n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, Header);
}

// Arguments after the options are texts in their own right, numbered by position, so the bad
// second one becomes "argument 2" on standard error and "input": 2 in JSON.
TEST(JsonFormat, HasAnObjectOnALineForEveryText) {
    const Outcome outcome = RunEstimate({"--format=json", "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0", "1|2",
                                         "-4|0|0|0|0|0|0|0|0|0|0|0|0|0|0"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "tarvel-estimate: argument 2: the number of fields is 2, not 15\n");
    std::string even;
    // Builds the eight type objects of the −4 text: every second type at 12%, with its code and
    // name, joined by ", ". They are the same types as in row 5 of the table test.
    for (int type = 0; type < TypeCount; type += 2) {
        even += std::string(type == 0 ? "" : ", ") + "{\"type\": " + std::to_string(type) +
                ", \"code\": \"" + std::string(tarvel::TypeCode(type)) + "\", \"name\": \"" +
                std::string(tarvel::TypeNames[type]) + "\", \"percent\": 12}";
    }
    EXPECT_EQ(outcome.out,
              "{\"input\": 1, \"ratings\": [4,4,4,4,0,0,0,0,0,0,0,0,0,0,0], \"bases\": 1, "
              "\"types\": [{\"type\": 9, \"code\": \"ISFJ\", \"name\": \"Драйзер, ISFJ\", "
              "\"percent\": 100}]}\n"
              "{\"input\": 2, \"error\": \"the number of fields is 2, not 15\"}\n"
              "{\"input\": 3, \"ratings\": [-4,0,0,0,0,0,0,0,0,0,0,0,0,0,0], \"bases\": 224, "
              "\"types\": [" +
                  even + "]}\n");
}

// What a field can hold that a terminal or a JSON string must not take raw. Every line parses
// with a strict parser, and its error reads as standard error says it.
TEST(JsonFormat, EveryRejectedFieldComesOutAsStrictJson) {
    const std::vector<std::string> fields = {"\x1b[31mX",
                                             "a\"b",
                                             "back\\slash",
                                             std::string("nul\0", 4),
                                             "\xff\xfe",
                                             "\xd0",
                                             "\xc2\x9b",
                                             "\x7f",
                                             "\xef\xbb\xbf"
                                             "4",
                                             "\xe2\x80\xae"
                                             "4",
                                             "\t\r",
                                             "жёлтый",
                                             std::string(60, 'x')};
    std::string input;
    for (const std::string& field : fields) {
        // Each field is put second among fifteen. Since no field is a valid rating, every line is
        // rejected, giving one object and one message per line.
        input += "0|" + field + "|0|0|0|0|0|0|0|0|0|0|0|0|0\n";
    }
    const Outcome outcome = RunEstimate({"--format=json"}, input);
    EXPECT_EQ(outcome.status, 1);
    const std::vector<std::string> objects = Lines(outcome.out);
    const std::vector<std::string> messages = Lines(outcome.err);
    ASSERT_EQ(objects.size(), fields.size());
    ASSERT_EQ(messages.size(), fields.size());
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // parse throws on anything that is not strict JSON, which fails the test.
        const nlohmann::json object = nlohmann::json::parse(objects[index]);
        EXPECT_EQ(object.at("input"), index + 1);
        // The JSON error must equal standard error's message after the program name and line
        // prefix, byte for byte.
        EXPECT_EQ("tarvel-estimate: line " + std::to_string(index + 1) + ": " +
                      object.at("error").get<std::string>(),
                  messages[index]);
    }
}

// A text as each format reports it, reduced to what they all hold. The text format shows neither
// the ratings nor a rejected text, so its reports leave `ratings` empty.
struct Report {
    std::string error;   // the reason, empty for an estimate
    std::string ratings; // the ratings as the estimator read them, "3|2|1|..."; empty if rejected
    int bases = -1;      // -1 for a rejected text
    std::vector<std::pair<int, int>> types; // type and percentage, in the window's order

    // Member-wise equality, so a Report equals another only if all four members match. EXPECT_EQ
    // on vectors of Reports relies on it.
    bool operator==(const Report&) const = default;
};

// Found by gtest through argument-dependent lookup to print a Report in a failure. It shows the
// ratings and bases, or the error, then type:percent pairs.
void PrintTo(const Report& report, std::ostream* out) {
    *out << (report.error.empty() ? report.ratings + " bases " + std::to_string(report.bases)
                                  : report.error);
    for (const auto& [type, percent] : report.types) {
        *out << ' ' << type << ':' << percent;
    }
}

// The estimate straight from the library, bypassing the command. A text the check rejects gets its
// worded reason and bases −1. Otherwise the list is walked from end to beginning to give the
// window's order. stoi takes the number at the start of each entry's text.
Report Expected(const std::string& text, Language language) {
    if (const auto error = tarvel::CheckRatingText(text)) {
        return {tarvel::WordRatingError(*error, tarvel::WordingIn(language)), "", -1, {}};
    }
    tarvel::TypeEstimator estimator;
    tarvel::ResultList list;
    estimator.EstimateTypes(text, list);
    Report report{
        "", tarvel::ComposeRatingText(estimator.Ratings()), estimator.InfluencingBases(), {}};
    // The loop decrements before dereferencing, so end() is never read.
    for (auto entry = list.end(); entry != list.begin();) {
        --entry;
        report.types.emplace_back(entry->Type, std::stoi(std::string(entry->Text())));
    }
    return report;
}

// The position of the name among the language's type names. An unknown name gives the table's
// size, which matches no type.
int TypeNamed(std::string_view name, Language language) {
    const auto& names = tarvel::TableNamesIn(language).types;
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The text format's blocks, one per estimated text, in order.
std::vector<Report> TextReports(const std::string& out, Language language) {
    // Begins with one empty report, and each empty line opens another. The blank line after the
    // last block therefore leaves an empty report, which is checked and popped below. Lines with a
    // tab are "name\tpercent", and stoi reads 100 from "100%".
    std::vector<Report> reports(1);
    for (const std::string& line : Lines(out)) {
        if (line.empty()) {
            reports.emplace_back();
        } else if (const std::size_t tab = line.find('\t'); tab != std::string::npos) {
            reports.back().types.emplace_back(TypeNamed(line.substr(0, tab), language),
                                              std::stoi(line.substr(tab + 1)));
        } else {
            // The counter worded for 0 shows where its number starts. In English "Bases used: 0 of
            // 840" puts the '0' at 12, so "Bases used: 1 of 840" must share those 12 characters
            // and stoi reads 1 from the rest.
            const std::string counter = tarvel::InfluencingBasesText(0, language);
            const std::size_t number = counter.find('0');
            EXPECT_EQ(line.substr(0, number), counter.substr(0, number)) << line;
            reports.back().bases = std::stoi(line.substr(number));
        }
    }
    EXPECT_TRUE(reports.back() == Report{}) << "the last block has no empty line after it";
    reports.pop_back();
    return reports;
}

// Splits on every tab and keeps empty cells, a trailing one included. A row of 20 cells has 19
// tabs.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells(1);
    for (const char c : row) {
        if (c == '\t') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// A spreadsheet takes a cell that begins with one of these for a formula; only a rating text may
// begin with a minus sign, and the README says to import that column as text.
void ExpectNoFormula(const std::vector<std::string>& cells) {
    // Column 1 holds the ratings and is the one column allowed to begin with a minus. A CR is
    // barred from every cell, not only from its start.
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const std::string& cell = cells[column];
        EXPECT_TRUE(cell.empty() ||
                    std::string_view("=+@\r").find(cell.front()) == std::string_view::npos)
            << "column " << column << ": " << cell;
        EXPECT_TRUE(column == 1 || cell.empty() || cell.front() != '-')
            << "column " << column << ": " << cell;
        EXPECT_EQ(cell.find('\r'), std::string::npos) << "column " << column;
    }
}

// The table's rows by input number; a row lists its types in type order, which the comparison
// puts in the window's order by the percentages (equal ones stay in type order).
std::vector<std::pair<long, Report>> TsvReports(const std::string& out) {
    // Cell 0 is the input number, 1 the ratings, 2 the bases (empty becomes −1) and 3 the error.
    // Type cells that are not empty are gathered in type order. A stable descending sort by
    // percentage then gives the window's order, with ties left in type order.
    std::vector<std::string> rows = Lines(out);
    EXPECT_EQ(rows.front() + '\n', Header);
    std::vector<std::pair<long, Report>> reports;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const std::vector<std::string> cells = Cells(*row);
        EXPECT_EQ(cells.size(), 4u + TypeCount) << *row;
        ExpectNoFormula(cells);
        Report report{
            cells.at(3), cells.at(1), cells.at(2).empty() ? -1 : std::stoi(cells.at(2)), {}};
        for (int type = 0; type < TypeCount; ++type) {
            if (!cells.at(4 + type).empty()) {
                report.types.emplace_back(type, std::stoi(cells.at(4 + type)));
            }
        }
        std::stable_sort(report.types.begin(), report.types.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        reports.emplace_back(std::stol(cells.at(0)), report);
    }
    return reports;
}

// Each object holds its keys alone: a rejected one its input and error, an estimate its input,
// ratings, bases and types, each type its number, code, name and percentage.
std::vector<std::pair<long, Report>> JsonReports(const std::string& out, Language language) {
    // An object with "error" must have exactly two keys, and an estimate exactly four. The ratings
    // array is joined with '|', so [3,2,1,…] becomes "3|2|1|…", comparable with ComposeRatingText.
    // Every type object must have four keys, with the code and name the library gives for its
    // number.
    std::vector<std::pair<long, Report>> reports;
    for (const std::string& line : Lines(out)) {
        const nlohmann::json object = nlohmann::json::parse(line);
        Report report;
        if (object.contains("error")) {
            EXPECT_EQ(object.size(), 2u) << line;
            report.error = object.at("error");
        } else {
            EXPECT_EQ(object.size(), 4u) << line;
            for (const nlohmann::json& rating : object.at("ratings")) {
                report.ratings += (report.ratings.empty() ? "" : "|") + rating.dump();
            }
            EXPECT_EQ(object.at("ratings").size(), tarvel::TraitCount) << line;
            report.bases = object.at("bases");
            for (const nlohmann::json& type : object.at("types")) {
                EXPECT_EQ(type.size(), 4u) << line;
                const int number = type.at("type");
                EXPECT_EQ(type.at("code"), tarvel::TypeCode(number));
                EXPECT_EQ(type.at("name"), tarvel::TableNamesIn(language).types[number]);
                report.types.emplace_back(number, type.at("percent").get<int>());
            }
        }
        reports.emplace_back(object.at("input").get<long>(), report);
    }
    return reports;
}

// Texts of every kind: seeded random ones, ones at the edges of the estimate, one rejected for
// each fault a line can have, fields that JSON must escape or a spreadsheet would take for a
// formula, and blank lines that keep their number.
std::vector<std::string> SurveyLines() {
    // Fourteen "|0" fields, so one field before it makes fifteen. Each substr(2k) drops k fields:
    // "0|5" plus substr(2) is 2 + 13 fields, "0||0" plus substr(4) is 3 + 12, and "0|0|0\r|0" plus
    // substr(6) is 4 + 11.
    const std::string zeros14 = "|0|0|0|0|0|0|0|0|0|0|0|0|0|0";
    std::vector<std::string> lines = {"0|0|0|0|0|0|0|0|0|0|0|0|0|0|0",
                                      "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0",
                                      "3|3|3|3|3|3|3|3|3|3|3|3|3|3|3",
                                      "-4|-4|-4|-4|-4|-4|-4|-4|-4|-4|-4|-4|-4|-4|-4",
                                      "",
                                      "0|0|0|0|0|0|abc|0|0|0|0|0|0|0|0", // not a number
                                      "0|5" + zeros14.substr(2),         // out of range
                                      "0||0" + zeros14.substr(4),        // an empty field
                                      "1|2",                             // too few fields
                                      "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0", // too many
                                      std::string(70000, '1'),           // too long
                                      "+3|02|1|0|0|0|0|0|0|0|0|0|0|0|0",
                                      " \t",
                                      "3|2|1|0|0|0|0|0|0|0|0|0|0|0|\x1b",
                                      "0|say \"hi\" \\ \x7f" + zeros14.substr(2),
                                      "=1+1" + zeros14,
                                      "+4" + zeros14,
                                      "@SUM(A1)" + zeros14,
                                      "-" + zeros14,
                                      "-1+1" + zeros14,
                                      "0|0|0\r|0" + zeros14.substr(6)};
    // A fixed seed gives the same texts each run, so a failure repeats.
    std::mt19937 random(21);
    std::uniform_int_distribution<int> rating(-4, 4);
    // 300 random texts. Those with line % 3 == 0, a hundred of them, rate only the first three
    // traits and leave the rest 0.
    for (int line = 0; line < 300; ++line) {
        // Every third text rates three traits only, so that fewer bases take part.
        const int rated = line % 3 == 0 ? 3 : tarvel::TraitCount;
        std::string text;
        for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
            text += (trait > 0 ? "|" : "") + std::to_string(trait < rated ? rating(random) : 0);
        }
        lines.push_back(text);
    }
    return lines;
}

// What a reader of standard input makes of a line: the limit and a CR at its end come first.
Report ExpectedOfLine(const std::string& line, Language language) {
    // A line over the limit is reported as too long without its contents being checked.
    if (line.size() > tarvel::MaxRatingLineLength) {
        return {tarvel::WordRatingError({.kind = tarvel::RatingErrorKind::LineTooLong},
                                        tarvel::WordingIn(language)),
                "",
                -1,
                {}};
    }
    return Expected(line, language);
}

class FormatsAgree : public testing::TestWithParam<Language> {};

// Every survey line goes into one input, and each counts toward the numbering. Only lines holding
// something besides spaces and tabs expect a report, as in the blank-line table test. "--format
// json" as two arguments also checks the spaced form of the option.
TEST_P(FormatsAgree, WithEachOtherAndTheEstimatorOnEveryText) {
    const Language language = GetParam();
    const std::string languageOption =
        language == Language::English ? "--language=en" : "--language=ru";
    std::string input;
    std::vector<std::pair<long, Report>> expected;
    long number = 0;
    for (const std::string& line : SurveyLines()) {
        input += line + '\n';
        ++number;
        if (line.find_first_not_of(" \t") != std::string::npos) {
            expected.emplace_back(number, ExpectedOfLine(line, language));
        }
    }
    const Outcome text = RunEstimate({languageOption}, input);
    const Outcome tsv = RunEstimate({languageOption, "--format=tsv"}, input);
    const Outcome json = RunEstimate({"--format", "json", languageOption}, input);
    // The format must change neither the status nor standard error.
    for (const Outcome* outcome : {&tsv, &json}) {
        EXPECT_EQ(outcome->status, text.status);
        EXPECT_EQ(outcome->err, text.err);
    }
    // The survey holds rejected texts, so the status is 1.
    EXPECT_EQ(text.status, 1);

    std::string errors;
    std::vector<Report> estimates;
    // The text format drops rejected texts from standard output and shows no ratings, so its
    // expected estimates have ratings cleared. Errors are worded with their line numbers, in input
    // order.
    for (const auto& [line, report] : expected) {
        if (report.error.empty()) {
            estimates.push_back(report);
            estimates.back().ratings.clear();
        } else {
            errors += "tarvel-estimate: " +
                      tarvel::WordInputPlace(tarvel::InputPlace::Line, line, report.error,
                                             tarvel::WordingIn(language)) +
                      '\n';
        }
    }
    EXPECT_EQ(text.err, errors);
    EXPECT_EQ(TextReports(text.out, language), estimates);
    // The table and JSON must match the estimator in full, with input numbers and rejected texts.
    EXPECT_EQ(TsvReports(tsv.out), expected);
    EXPECT_EQ(JsonReports(json.out, language), expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, FormatsAgree,
                         testing::Values(Language::Russian, Language::English),
                         [](const testing::TestParamInfo<Language>& info) {
                             return info.param == Language::English ? "English" : "Russian";
                         });

// In English, Драйзер, ISFJ is named Dreiser. "--language ru" as two arguments equals the Russian
// default. For an estimate the table holds only codes and numbers, so its output is the same in
// either language.
TEST(LanguageOption, NamesTheTypesAndTheCounterInEnglish) {
    const std::string dreiser = "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0";
    EXPECT_EQ(RunEstimate({"--language=en", dreiser}).out,
              "Dreiser, ISFJ\t100%\nBases used: 1 of 840\n\n");
    EXPECT_EQ(RunEstimate({"--language", "ru", dreiser}).out, RunEstimate({dreiser}).out);
    EXPECT_EQ(RunEstimate({"--language=en", "--format=tsv", dreiser}).out,
              RunEstimate({"--format=tsv", dreiser}).out);
}

struct HelpCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> lines; // each stands in the help on a line of its own
};

class HelpListing : public testing::TestWithParam<HelpCase> {};

// Each expected line is sought between newlines, so it must stand whole on its own line. from
// moves to each match, so the lines must appear in the listed order. A miss leaves from where it
// was, so the later lines are still checked.
TEST_P(HelpListing, ListsTheTraitsInFieldOrderAndTheTypesWithTheirCodes) {
    const Outcome outcome = RunEstimate(GetParam().arguments);
    EXPECT_EQ(outcome.status, 0);
    std::size_t from = 0;
    for (const std::string& line : GetParam().lines) {
        const std::size_t at = outcome.out.find('\n' + line + '\n', from);
        EXPECT_NE(at, std::string::npos) << line;
        from = at == std::string::npos ? from : at;
    }
}

// Samples of the help rather than all of it, so column spacing must match exactly. Type numbers
// follow the table header's order: ENTP is 0, ISTJ is 5 and ISTP is 15.
const std::vector<std::string> RussianListing = {"  field  left pole (-)     right pole (+)",
                                                 "      1  Экстраверсия      Интроверсия",
                                                 "      5  Беспечность       Предусмотрительность",
                                                 "     15  Квестим           Деклатим",
                                                 "   0  ENTP  Дон Кихот, ENTP",
                                                 "  15  ISTP  Габен, ISTP"};
const std::vector<std::string> EnglishListing = {
    "  field  left pole (-)     right pole (+)", "      1  Extraversion      Introversion",
    "     14  Process (“left”)  Result (“right”)", "   0  ENTP  Don Quixote, ENTP",
    "   5  ISTJ  Maxim Gorky, ISTJ"};

// The language applies whether it comes before or after the help option, -h does the same as
// --help, and with no language the help is in Russian.
INSTANTIATE_TEST_SUITE_P(
    Languages, HelpListing,
    testing::Values(HelpCase{"RussianByDefault", {"--help"}, RussianListing},
                    HelpCase{"EnglishAfterTheHelp", {"--help", "--language", "en"}, EnglishListing},
                    HelpCase{"EnglishBeforeTheHelp", {"--language=en", "-h"}, EnglishListing}),
    [](const testing::TestParamInfo<HelpCase>& info) { return info.param.name; });

} // namespace
