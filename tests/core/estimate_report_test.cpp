// SPDX-License-Identifier: MIT
// The printed report: the window's list as lines, appended after whatever the output holds, in
// either language.

#include "estimate_report.h"
#include "estimator.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

struct ReportCase {
    const char* name;
    const char* ratingText;
    const char* expected;
    // Defaults to Russian, so only the English case sets it.
    Language language = Language::Russian;
};

// Lets gtest print the case's name in failure messages instead of dumping the struct's bytes.
void PrintTo(const ReportCase& c, std::ostream* out) {
    *out << c.name;
}

class EstimateReport : public testing::TestWithParam<ReportCase> {};

TEST_P(EstimateReport, AppendsTheLinesAfterTheEarlierOutput) {
    const ReportCase& c = GetParam();
    TypeEstimator estimator;
    ResultList list;
    // InfluencingBases is read from the same estimator after EstimateTypes has filled the list.
    estimator.EstimateTypes(c.ratingText, list);
    // Starting from existing text shows that AppendReport adds to the output and does not replace
    // it.
    std::string out = "earlier\n";
    AppendReport(list, estimator.InfluencingBases(), c.language, out);
    EXPECT_EQ(out, std::string("earlier\n") + c.expected);
}

// Percentages are right-aligned to three characters (" 25%", "  7%"), and the block ends with the
// counter of bases and a blank line. With every trait at 3, fifteen types show 7% and the last
// shows 0%.
INSTANTIATE_TEST_SUITE_P(
    Cases, EstimateReport,
    testing::Values(ReportCase{"single_type", "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0",
                               "Драйзер, ISFJ\t100%\nЧисло влияющих базисов: 1 из 840\n\n"},
                    ReportCase{"longest_name_and_equal_texts_by_type",
                               "0|4|0|4|0|0|0|0|0|0|0|0|0|0|0",
                               "Гюго, ESFJ\t 25%\nМаксим Горький, ISTJ\t 25%\nДрайзер, ISFJ\t 25%\n"
                               "Штирлиц, ESTJ\t 25%\nЧисло влияющих базисов: 48 из 840\n\n"},
                    ReportCase{"a_type_at_0", "3|3|3|3|3|3|3|3|3|3|3|3|3|3|3",
                               "Дюма, ISFP\t  7%\nГюго, ESFJ\t  7%\nРобеспьер, INTJ\t  7%\n"
                               "Гамлет, ENFJ\t  7%\nМаксим Горький, ISTJ\t  7%\nЖуков, ESTP\t  7%\n"
                               "Есенин, INFP\t  7%\nДжек Лондон, ENTJ\t  7%\nДрайзер, ISFJ\t  7%\n"
                               "Наполеон, ESFP\t  7%\nБальзак, INTP\t  7%\nШтирлиц, ESTJ\t  7%\n"
                               "Достоевский, INFJ\t  7%\nГексли, ENFP\t  7%\nГабен, ISTP\t  7%\n"
                               "Дон Кихот, ENTP\t  0%\nЧисло влияющих базисов: 840 из 840\n\n"},
                    ReportCase{"english_names_and_counter", "0|4|0|4|0|0|0|0|0|0|0|0|0|0|0",
                               "Hugo, ESFJ\t 25%\nMaxim Gorky, ISTJ\t 25%\nDreiser, ISFJ\t 25%\n"
                               "Stierlitz, ESTJ\t 25%\nBases used: 48 of 840\n\n",
                               Language::English}),
    [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
