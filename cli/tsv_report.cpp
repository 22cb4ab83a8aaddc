// SPDX-License-Identifier: MIT
#include "tsv_report.h"

#include "report_cells.h"
#include "table_names.h"

#include <array>

namespace tarvel::cli {
namespace {

// A type's cell with the tab before it: its percentage, or nothing for a type not listed.
using TypeCell = FixedText<4>;
constexpr std::array<TypeCell, MaxPercent + 1> PercentCells = PercentTexts<4>("\t", "");
constexpr TypeCell EmptyCell = {{'\t'}, 1};

// The input's number, the ratings and the bases, each with the tab after it; the empty error;
// the type cells; the line end.
constexpr std::size_t MaxRowLength = MaxNumberLength + 1 + MaxRatingTextLength + 1 +
                                     MaxNumberLength + 1 + TypeCount * sizeof(TypeCell::text) + 1;

} // namespace

void AppendTsvHeader(std::string& out) {
    out += "input\tratings\tbases\terror";
    for (int type = 0; type < TypeCount; ++type) {
        out += '\t';
        out += TypeCode(type);
    }
    out += '\n';
}

void AppendTsvEstimate(long input, const RatingArray& ratings, const ResultList& resultList,
                       std::int32_t influencingBases, std::string& out) {
    std::array<const TypeCell*, TypeCount> cells;
    cells.fill(&EmptyCell);
    for (const ResultEntry& entry : resultList) {
        cells[entry.Type] = &PercentCells[PercentValue(entry)];
    }
    const std::size_t start = out.size();
    out.resize(start + MaxRowLength);
    char* next = out.data() + start;
    next = WriteNumber(next, input);
    *next++ = '\t';
    next = WriteRatings(next, ratings, RatingDelimiter);
    *next++ = '\t';
    next = WriteNumber(next, influencingBases);
    *next++ = '\t'; // the error cell stays empty
    for (const TypeCell* cell : cells) {
        next = cell->WriteAt(next);
    }
    *next++ = '\n';
    out.resize(static_cast<std::size_t>(next - out.data()));
}

void AppendTsvRejection(long input, std::string_view reason, std::string& out) {
    out += std::to_string(input);
    out += "\t\t\t";
    out += reason;
    out.append(TypeCount, '\t');
    out += '\n';
}

} // namespace tarvel::cli
