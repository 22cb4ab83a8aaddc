// SPDX-License-Identifier: MIT
#pragma once
// The raters that files name: a ratings file is one rater, named by its path; a table of raters
// is one rater per row, named by the row's name. What cannot be read is kept in its place with
// the reason, so that the reports keep the files' order.

#include "language.h"
#include "rating_text.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvel::cli {

// How a file is taken: always as a ratings file, always as a table, or as what its contents are.
enum class RaterFileKind { RatingsFile, Table, AsItHolds };

struct RaterEntry {
    std::string name;                   // the path, or the row's name ("row 7" when it has none)
    std::optional<RatingArray> ratings; // none for a refusal
    std::string refusal;                // "survey.csv: row 7 (Vera): column 3 “x” is not…"
};

// What cannot be read is worded in `messages`.
std::vector<RaterEntry> ReadRaterFiles(std::span<const char* const> paths, RaterFileKind kind,
                                       Language messages);

} // namespace tarvel::cli
