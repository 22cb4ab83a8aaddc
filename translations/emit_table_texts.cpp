// SPDX-License-Identifier: MIT
// Writes the core's type and pole names, the poles' descriptions, the basis counter, the faults of
// rating texts and of tables of raters, and the comparisons' summaries as a C++ file of
// QT_TRANSLATE_NOOP marks, which lupdate reads in place of the core's own Qt-free tables.
// Usage: tarvel-emit-table-texts OUTPUT.cpp

#include "comparison_words.h"
#include "rater_fault_wording.h"
#include "rating_error_wording.h"
#include "table_names.h"
#include "type_summary_wording.h"
#include "typology_tables.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

void EmitText(std::ofstream& out, std::string_view context, std::string_view text) {
    out << "QT_TRANSLATE_NOOP(\"" << context << "\", " << Quoted(text) << "),\n";
}

template <typename Texts>
void Emit(std::ofstream& out, const char* what, std::string_view context, const Texts& texts) {
    out << "// " << what << "\n";
    for (std::string_view text : texts)
        EmitText(out, context, text);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: tarvel-emit-table-texts OUTPUT.cpp\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Generated from the core's tables and wordings for lupdate; not compiled.\n"
           "static const char* const TableTexts[] = {\n";
    Emit(out, "type names", tarvel::TableTextsContext, tarvel::TypeNames);
    Emit(out, "left poles", tarvel::TableTextsContext, tarvel::LeftPoleNames);
    Emit(out, "right poles", tarvel::TableTextsContext, tarvel::RightPoleNames);
    out << "// the poles' descriptions\n";
    for (const tarvel::PoleDescriptionPair& pair : tarvel::PoleDescriptions)
        for (std::string_view description : pair)
            EmitText(out, tarvel::PoleDescriptionsContext, description);
    out << "// the basis counter\n";
    EmitText(out, tarvel::CounterContext, tarvel::CounterFormat);
    Emit(out, "error texts", tarvel::RatingErrorContext, tarvel::RatingErrorTexts);
    Emit(out, "the faults of a table of raters", tarvel::RaterFaultContext,
         tarvel::rater_fault_words::All);
    Emit(out, "the comparison's summaries", tarvel::ComparisonWordsContext,
         tarvel::comparison_words::All);
    Emit(out, "the summary of a chosen type", tarvel::TypeSummaryContext,
         tarvel::type_summary_words::All);
    out << "};\n";
    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
