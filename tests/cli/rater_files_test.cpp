// SPDX-License-Identifier: MIT
// tarvel-estimate over files of raters: --table and --files name each estimate by its row or file
// and set aside what cannot be read; --compare gives the comparison as JSON and as tables.

#include "rating_check.h"
#include "run_estimate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace estimate_command;
using nlohmann::json;

const std::string Header = "name,EI,NS,TF,PJ,CF,YO,SD,DA,TS,CE,PN,JD,MS,PR,QD\n";
// Гексли, ENFP alone: the four base traits at full strength.
const std::string HuxleyCells = "-4,-4,4,-4,,,,,,,,,,,";
const std::string DreiserCells = "4,4,4,4,,,,,,,,,,,";

// Files of the test's own, apart from the command's scratch directory.
class RaterFiles : public testing::Test {
protected:
    RaterFiles()
        : dir_(std::filesystem::temp_directory_path() /
               ("tarvel-rater-files-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~RaterFiles() override { std::filesystem::remove_all(dir_); }

    std::string Write(const char* name, const std::string& contents) const {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }

    // Anna and Boris lead with Гексли, Vera with Драйзер; row 3 is bad.
    std::string Survey() const {
        return Write("survey.csv", Header + "Anna," + HuxleyCells + "\nGleb,x" +
                                       std::string(14, ',') + "\nBoris," + HuxleyCells + "\nVera," +
                                       DreiserCells + "\n");
    }

private:
    std::filesystem::path dir_;
};

// A path as messages and reports name it: a backslash, Windows' separator, written twice.
std::string Shown(const std::string& path) {
    return tarvel::ShownText(path);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(RaterFiles, TableRowsAreEstimatedByNameAndABadRowKeepsItsPlace) {
    const std::string survey = Survey();
    const Outcome outcome = RunEstimate({"--format=tsv", "--table", survey});
    EXPECT_EQ(outcome.status, 1);
    const std::string fault =
        Shown(survey) + ": row 3 (Gleb): column 2 “x” is not a rating from −4 to 4";
    EXPECT_EQ(outcome.err, "tarvel-estimate: " + fault + "\n");
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[1].starts_with("Anna\t-4|-4|4|-4|0|0|0|0|0|0|0|0|0|0|0\t1\t\t")) << lines[1];
    EXPECT_EQ(lines[2], "Gleb\t\t\t" + fault + std::string(16, '\t'));
    EXPECT_TRUE(lines[3].starts_with("Boris\t")) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("Vera\t4|4|4|4|")) << lines[4];
}

TEST_F(RaterFiles, TableTextReportsBeginWithTheName) {
    const std::string table = Write("one.tsv", "Имя\tq1\tq2\tq3\tq4\tq5\tq6\tq7\tq8\tq9\tq10\tq11\t"
                                               "q12\tq13\tq14\tq15\nАнна\t4\t4\t4\t4\n");
    // The row has too few cells: the header has sixteen.
    const Outcome bad = RunEstimate({"--table=" + table});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "tarvel-estimate: " + Shown(table) +
                           ": row 2 (Анна): 5 cells, where the header has 16\n");
    const std::string good = Write("two.tsv", "Имя\tq1\tq2\tq3\tq4\tq5\tq6\tq7\tq8\tq9\tq10\tq11\t"
                                              "q12\tq13\tq14\tq15\nАнна\t4\t4\t4\t4" +
                                                  std::string(11, '\t') + "\n");
    const Outcome outcome = RunEstimate({"--table", good});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Анна\nДрайзер, ISFJ\t100%\nЧисло влияющих базисов: 1 из 840\n\n");
}

TEST_F(RaterFiles, RatingsFilesAreNamedByTheirPaths) {
    const std::string anna = Write("anna.tarvel", "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0\n");
    const std::string broken = Write("broken.tarvel", "4|4\n");
    const std::string missing =
        (std::filesystem::path(anna).parent_path() / "none.tarvel").string();
    const Outcome outcome = RunEstimate({"--format=json", "--files", anna, broken, missing});
    EXPECT_EQ(outcome.status, 1);
    const std::vector<std::string> lines = Lines(outcome.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(json::parse(lines[0])["input"], Shown(anna));
    EXPECT_EQ(json::parse(lines[0])["types"][0]["code"], "ISFJ");
    EXPECT_EQ(json::parse(lines[1])["input"], Shown(broken));
    EXPECT_EQ(json::parse(lines[1])["error"],
              Shown(broken) + ": line 1: the number of fields is 2, not 15");
    EXPECT_EQ(json::parse(lines[2])["error"], Shown(missing) + ": No such file or directory");
}

TEST_F(RaterFiles, ComparisonAsJsonHoldsTheFigures) {
    const std::string survey = Survey();
    const std::string extra = Write("extra.tarvel", "-2|-1|0|0|0|0|0|0|0|0|0|0|0|0|3\n");
    const Outcome outcome =
        RunEstimate({"--format=json", "--language=en", "--compare", survey, extra});
    EXPECT_EQ(outcome.status, 1); // the bad row
    const json comparison = json::parse(outcome.out);
    EXPECT_EQ(comparison["raters"], json({"Anna", "Boris", "Vera", Shown(extra)}));
    ASSERT_EQ(comparison["traits"].size(), 15u);
    const json& ei = comparison["traits"][0];
    EXPECT_EQ(ei["code"], "EI");
    EXPECT_EQ(ei["ratings"], json({-4, -4, 4, -2}));
    EXPECT_EQ(ei["left"], 3);
    EXPECT_EQ(ei["right"], 1);
    EXPECT_EQ(ei["unrated"], 0);
    EXPECT_EQ(ei["agreement"], "majority: 3 of 4 lean to Extraversion");
    EXPECT_EQ(comparison["traits"][2]["agreement"], "3 of 4 for Feeling, the others not rated");
    EXPECT_EQ(comparison["traits"][14]["code"], "QD");
    ASSERT_EQ(comparison["leading"].size(), 16u);
    // The extra rater leads with Джек Лондон, ENTJ and Гексли, ENFP at 13% each.
    EXPECT_EQ(comparison["leading"][14], json({{"code", "ENFP"}, {"raters", 3}}));
    EXPECT_EQ(comparison["leading"][8], json({{"code", "ENTJ"}, {"raters", 1}}));
    EXPECT_EQ(comparison["leading"][9], json({{"code", "ISFJ"}, {"raters", 1}}));
    ASSERT_TRUE(comparison["alpha"].is_number());
    EXPECT_GT(comparison["alpha"].get<double>(), -1.0);
    EXPECT_LT(comparison["alpha"].get<double>(), 1.0);
    EXPECT_EQ(comparison["paired"]["raters"], 4);
}

TEST_F(RaterFiles, ComparisonOfOneRaterHasNoAlpha) {
    const std::string anna = Write("anna.tarvel", "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0\n");
    const Outcome outcome = RunEstimate({"--format=json", "--compare", anna});
    EXPECT_EQ(outcome.status, 0);
    const json comparison = json::parse(outcome.out);
    EXPECT_TRUE(comparison["alpha"].is_null());
    EXPECT_EQ(comparison["traits"][0]["agreement"], "все за Интроверсию");
}

TEST_F(RaterFiles, ComparisonAsTsvIsThreeTables) {
    const Outcome outcome = RunEstimate({"--format=tsv", "--compare", Survey()});
    const std::vector<std::string> lines = Lines(outcome.out);
    // The traits' header and fifteen rows, a blank line, the types' header and sixteen rows, a
    // blank line, the alpha's header and its row.
    ASSERT_EQ(lines.size(), 16u + 1 + 17 + 1 + 2);
    EXPECT_EQ(lines[0], "trait\tleft\tright\tunrated\tagreement\tAnna\tBoris\tVera");
    EXPECT_EQ(lines[1], "EI\t2\t1\t0\tрасходятся: 2 против 1\t-4\t-4\t4");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "type\traters");
    EXPECT_EQ(lines[17 + 15], "ENFP\t2");
    EXPECT_EQ(lines[35], "alpha\traters\tratings");
    EXPECT_TRUE(lines[36].ends_with("\t3\t12")) << lines[36];
}

// What --language asks for, and what the runs over files then say.
struct LanguageCase {
    const char* name;
    std::vector<std::string> options;
    std::string badRow;     // Gleb's row of the survey
    std::string unnamedRow; // a row without a name, as its report's input names it
    std::string badFile;    // a ratings file of two fields
    std::string badTable;   // a table of four columns, none named after a trait
    std::string agreement;  // of the comparison's first trait, all raters for Introversion
};

class RaterFilesInLanguage : public RaterFiles, public testing::WithParamInterface<LanguageCase> {
protected:
    Outcome Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), GetParam().options.begin(), GetParam().options.end());
        return RunEstimate(arguments);
    }
};

// The reasons are in English unless a language is asked for; the comparison's phrases follow the
// names, in Russian unless asked otherwise.
TEST_P(RaterFilesInLanguage, WordsTheReasonsAndPhrasesInIt) {
    const LanguageCase& words = GetParam();
    const std::string survey = Survey();
    EXPECT_EQ(Run({"--table", survey}).err,
              "tarvel-estimate: " + Shown(survey) + ": " + words.badRow + "\n");

    const std::string unnamed =
        Write("unnamed.csv", Header + "Anna," + HuxleyCells + "\n," + DreiserCells + "\n");
    const std::vector<std::string> rows = Lines(Run({"--format=tsv", "--table", unnamed}).out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2].starts_with(words.unnamedRow + "\t\t\t")) << rows[2];

    const std::string broken = Write("broken.tarvel", "4|4\n");
    EXPECT_EQ(Run({"--files", broken}).err,
              "tarvel-estimate: " + Shown(broken) + ": " + words.badFile + "\n");

    const std::string table = Write("short.csv", "name,a,b,c\nAnna,1,2,3\n");
    const std::string dreiser = Write("dreiser.tarvel", "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0\n");
    const Outcome comparison = Run({"--format=json", "--compare", table, dreiser});
    EXPECT_EQ(comparison.err, "tarvel-estimate: " + Shown(table) + ": " + words.badTable + "\n");
    EXPECT_EQ(json::parse(comparison.out)["traits"][0]["agreement"], words.agreement);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, RaterFilesInLanguage,
    testing::Values(
        LanguageCase{"NoneAskedFor",
                     {},
                     "row 3 (Gleb): column 2 “x” is not a rating from −4 to 4",
                     "row 3",
                     "line 1: the number of fields is 2, not 15",
                     "4 columns, not a name and 15 ratings, and none named after a trait",
                     "все за Интроверсию"},
        LanguageCase{"English",
                     {"--language=en"},
                     "row 3 (Gleb): column 2 “x” is not a rating from −4 to 4",
                     "row 3",
                     "line 1: the number of fields is 2, not 15",
                     "4 columns, not a name and 15 ratings, and none named after a trait",
                     "all lean to Introversion"},
        LanguageCase{"Russian",
                     {"--language", "ru"},
                     "строка 3 (Gleb): столбец 2 «x» — не оценка от −4 до 4",
                     "строка 3",
                     "строка 1: полей: 2, а нужно 15",
                     "столбцов 4, а не имя и 15 оценок, и ни один не назван по признаку",
                     "все за Интроверсию"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

TEST_F(RaterFiles, FileOptionsNeedTheirFiles) {
    const std::string anna = Write("anna.tarvel", "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0\n");
    EXPECT_EQ(RunEstimate({"--compare"}).status, 2);
    EXPECT_EQ(RunEstimate({"--files"}).status, 2);
    const Outcome twoTables = RunEstimate({"--table", anna, anna});
    EXPECT_EQ(twoTables.status, 2);
    EXPECT_EQ(twoTables.out, "");
}

} // namespace
