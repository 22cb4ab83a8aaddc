// SPDX-License-Identifier: MIT
#pragma once
// The estimate in the form the window shows it, as lines of text.

#include "result_list.h"
#include "table_names.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvel {

// Appends one line per listed type, most probable first ("<name>\t<percent>%"), the counter line
// and an empty line, with the names and the counter in `language`.
void AppendReport(const ResultList& resultList, std::int32_t influencingBases, Language language,
                  std::string& out);

// The same report written at `next`, into room of MaxReportLength(language) bytes that the caller
// has made; returns the end of what was written. Bytes up to that room's end may be overwritten.
char* WriteReport(char* next, const ResultList& resultList, std::int32_t influencingBases,
                  Language language);
std::size_t MaxReportLength(Language language);

} // namespace tarvel
