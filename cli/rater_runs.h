// SPDX-License-Identifier: MIT
#pragma once
// tarvel-estimate's runs over files of raters: --table and --files estimate each rater, named by
// the row's name or the file's path; --compare prints the comparison of them all. The names and
// the comparison's phrases are in `language`, what cannot be read in `messages`.

#include "estimation.h"

#include <span>

namespace tarvel::cli {

enum class RaterRun { Table, Files, Compare };

struct RaterRunOutcome {
    bool refused = false;     // a file or a row could not be read; the others were reported
    bool writeFailed = false; // standard output failed, with errno set
};

RaterRunOutcome RunRaters(RaterRun run, std::span<const char* const> paths, OutputFormat format,
                          Language language, Language messages);

} // namespace tarvel::cli
