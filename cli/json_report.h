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

void AppendJsonRejection(long input, std::string_view reason, std::string& out);

// `text` as a JSON string: quotes and backslashes escaped, control characters as \u00XX, as RFC
// 8259 requires. `text` must be UTF-8, as every name and message of the program is.
void AppendJsonString(std::string_view text, std::string& out);

} // namespace tarvel::cli
