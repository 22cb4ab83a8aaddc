// SPDX-License-Identifier: MIT
#pragma once
// The comparison of several raters as data, for tarvel-estimate --compare:
//   text: a line per trait with the raters' accord, the type most of them lead with, the alpha;
//   tsv: three tables separated by an empty line: the traits (trait, left, right, unrated,
//        agreement and a column per rater), the types (type, raters leading with it), the alpha
//        (alpha, raters, ratings);
//   json: one object, {"raters": [...], "traits": [{"code", "ratings", "left", "right",
//        "unrated", "agreement"}...], "leading": [{"code", "raters"}...], "alpha": 0.81 or null,
//        "paired": {"raters", "ratings"}}.

#include "estimation.h"
#include "rating_text.h"

#include <span>
#include <string>

namespace tarvel::cli {

struct NamedRatings {
    std::string name;
    RatingArray ratings{};
};

std::string ComparisonReport(std::span<const NamedRatings> raters, OutputFormat format,
                             Language language);

} // namespace tarvel::cli
