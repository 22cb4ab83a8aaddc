// SPDX-License-Identifier: MIT
#include "tsv_report.h"

#include "report_cells.h"
#include "table_names.h"

#include <algorithm>
#include <array>

namespace tarvel::cli {
namespace {

// A type's cell with the tab before it, indexed by its percentage plus one: the percentage, or
// nothing for a type not listed.
using TypeCell = FixedText<4>;
constexpr std::array<TypeCell, MaxPercentage + 2> TypeCells = [] {
    std::array<TypeCell, MaxPercentage + 2> cells{};
    cells[NoPercentage + 1] = {{'\t'}, 1};
    const auto percentCells = PercentTexts<4>("\t", "");
    std::copy(percentCells.begin(), percentCells.end(), cells.begin() + 1);
    return cells;
}();
static_assert(NoPercentage == -1);

// The input's number, the ratings and the bases, each with the tab after it; the empty error;
// the type cells; the line end.
constexpr std::size_t MaxRowLength = MaxNumberLength + 1 + MaxRatingTextLength + 1 +
                                     MaxNumberLength + 1 + TypeCount * sizeof(TypeCell::text) + 1;

} // namespace

const std::size_t MaxTsvEstimateLength = MaxRowLength;

void AppendTsvHeader(std::string& out) {
    out += "input\tratings\tbases\terror";
    for (int type = 0; type < TypeCount; ++type) {
        out += '\t';
        out += TypeCode(type);
    }
    out += '\n';
}

char* WriteTsvEstimate(char* next, long input, const RatingArray& ratings,
                       const TypePercentages& percentages, std::int32_t influencingBases) {
    next = WriteNumber(next, input);
    *next++ = '\t';
    return WriteTsvEstimateAfterInput(next, ratings, percentages, influencingBases);
}

char* WriteTsvEstimateAfterInput(char* next, const RatingArray& ratings,
                                 const TypePercentages& percentages,
                                 std::int32_t influencingBases) {
    next = WriteRatings(next, ratings, RatingDelimiter);
    *next++ = '\t';
    next = WriteNumber(next, influencingBases);
    *next++ = '\t'; // the error cell stays empty
    for (const std::int8_t percent : percentages) {
        next = TypeCells[percent + 1].WriteAt(next);
    }
    *next++ = '\n';
    return next;
}

void AppendTsvNamedEstimate(std::string_view input, const RatingArray& ratings,
                            const TypePercentages& percentages, std::int32_t influencingBases,
                            std::string& out) {
    out += input;
    out += '\t';
    const std::size_t held = out.size();
    out.resize(held + MaxTsvEstimateLength);
    char* const end =
        WriteTsvEstimateAfterInput(out.data() + held, ratings, percentages, influencingBases);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

void AppendTsvRejection(long input, std::string_view reason, std::string& out) {
    AppendTsvNamedRejection(std::to_string(input), reason, out);
}

void AppendTsvNamedRejection(std::string_view input, std::string_view reason, std::string& out) {
    out += input;
    out += "\t\t\t";
    out += reason;
    out.append(TypeCount, '\t');
    out += '\n';
}

} // namespace tarvel::cli
