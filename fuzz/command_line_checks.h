// SPDX-License-Identifier: MIT
#pragma once
// Checks of tarvel-estimate's line reader and of the strict rating check on arbitrary bytes.

#include <string_view>

namespace tarvel::fuzz {

// Reads `bytes` as standard input, in pieces and under two line limits, and holds every line and
// every verdict of the strict check against a plain reading of the same bytes.
void CheckCommandLine(std::string_view bytes);

} // namespace tarvel::fuzz
