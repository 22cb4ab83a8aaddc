// SPDX-License-Identifier: MIT
#pragma once
// The estimates as JSON Lines: one object per text, estimated or rejected, in input order.
//   {"input": 3, "ratings": [3,2,1,0,...], "bases": 8, "types": [{"type": 1, "code": "ISFP",
//    "name": "Дюма, ISFP", "percent": 13}, ...]}
//   {"input": 18, "error": "field 7 \"abc\" is not a rating from -4 to 4"}
// The types stand in the window's order, most probable first.

#include "rating_text.h"
#include "result_list.h"
#include "table_names.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel::cli {

// Writes at `next` the object of the text numbered `input` that was estimated to `resultList` and
// `influencingBases`, into room of MaxJsonEstimateLength bytes; returns the end of its line.
char* WriteJsonEstimate(char* next, long input, const RatingArray& ratings,
                        const ResultList& resultList, std::int32_t influencingBases,
                        Language language);
extern const std::size_t MaxJsonEstimateLength;

// The same after the input's number: from the ratings to the end of the line.
char* WriteJsonEstimateAfterInput(char* next, const RatingArray& ratings,
                                  const ResultList& resultList, std::int32_t influencingBases,
                                  Language language);

// The object of an estimate whose input is named rather than numbered: {"input": "Anna", ...}.
void AppendJsonNamedEstimate(std::string_view input, const RatingArray& ratings,
                             const ResultList& resultList, std::int32_t influencingBases,
                             Language language, std::string& out);

void AppendJsonRejection(long input, std::string_view reason, std::string& out);
// `input` as a JSON string when `quoted`, else as it is (a number).
void AppendJsonNamedRejection(std::string_view input, std::string_view reason, std::string& out,
                              bool quoted = true);

// `text` as a JSON string: quotes and backslashes escaped, control characters as \u00XX, as RFC
// 8259 requires. `text` must be UTF-8, as every name and message of the program is.
void AppendJsonString(std::string_view text, std::string& out);

} // namespace tarvel::cli
