// SPDX-License-Identifier: MIT
// tarvel-fuzz: every input goes to the splitter checks and, taken as a rating text, to the
// estimator checks; taken as tarvel-estimate's input, to its line reader and strict check.

#include "command_line_checks.h"
#include "estimator_checks.h"
#include "field_rating_checks.h"
#include "splitter_checks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tarvel::fuzz::CheckSplitting(bytes);
    tarvel::fuzz::CheckFieldRating(bytes);
    tarvel::fuzz::CheckEstimates(bytes);
    tarvel::fuzz::CheckCommandLine(bytes);
    return 0;
}
