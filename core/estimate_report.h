// SPDX-License-Identifier: MIT
#pragma once
// The estimate in the form the window shows it, as lines of text.

#include "result_list.h"

#include <cstdint>
#include <string>

namespace tarvel {

// Appends one line per listed type, most probable first ("<name>\t<percent>%"), the counter line
// and an empty line.
void AppendReport(const ResultList& resultList, std::int32_t influencingBases, std::string& out);

} // namespace tarvel
