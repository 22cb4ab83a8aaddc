// SPDX-License-Identifier: MIT
#pragma once
// The estimates as a table of tab-separated values, for a spreadsheet or a script: a header, then
// one row for every text, estimated or rejected, in input order. The columns are input, ratings,
// bases, error and one per type, headed by its code, holding its whole percentage or nothing.

#include "estimator.h"
#include "rating_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel::cli {

void AppendTsvHeader(std::string& out);

// Writes at `next` the row of the text numbered `input` that was estimated to `percentages` and
// `influencingBases`, into room of MaxTsvEstimateLength bytes; returns the end of the row.
char* WriteTsvEstimate(char* next, long input, const RatingArray& ratings,
                       const TypePercentages& percentages, std::int32_t influencingBases);
extern const std::size_t MaxTsvEstimateLength;

// The same after the input's number and its tab: from the ratings to the end of the row.
char* WriteTsvEstimateAfterInput(char* next, const RatingArray& ratings,
                                 const TypePercentages& percentages, std::int32_t influencingBases);

// The row of an estimate whose input is named: `input` must hold no tab or line break.
void AppendTsvNamedEstimate(std::string_view input, const RatingArray& ratings,
                            const TypePercentages& percentages, std::int32_t influencingBases,
                            std::string& out);

// The row of a rejected text: its number and the reason, every other cell empty. The reason holds
// no TAB or line break: the field it quotes shows them as escapes.
void AppendTsvRejection(long input, std::string_view reason, std::string& out);
void AppendTsvNamedRejection(std::string_view input, std::string_view reason, std::string& out);

} // namespace tarvel::cli
