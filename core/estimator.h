// SPDX-License-Identifier: MIT
#pragma once
// The type estimator: scores the sixteen types against the trait bases that carry the most rated
// traits and lists their whole percentages.

#include "basis_scoring.h"
#include "rating_text.h"
#include "result_list.h"
#include "typology_tables.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvel {

// Each type's whole percentage, in type order.
using TypePercentages = std::array<std::int8_t, TypeCount>;
inline constexpr std::int8_t NoPercentage = -1;

// One estimator serves a whole run: its ratings carry over between calls, so a text with fewer
// than fifteen fields leaves the later ratings as the previous text set them.
class TypeEstimator {
public:
    // Scores with the fastest build of the inner loop that this machine runs.
    TypeEstimator();
    explicit TypeEstimator(ScoringKernel kernel) : kernel_(kernel) {}

    // Parses `ratingText`, then clears `resultList` and fills it with one entry per type whose
    // score is positive; InfluencingBases() then tells how many bases took part.
    void EstimateTypes(std::string_view ratingText, ResultList& resultList);
    // The same from the ratings themselves, as the front ends hold them; a rating beyond -4 to 4
    // counts as the end of the range it passes, as in a text.
    void EstimateTypes(const RatingArray& ratings, ResultList& resultList);
    // The same estimate as each type's whole percentage in type order, without the list's order:
    // NoPercentage for a type whose score is exactly 0, which the list leaves out.
    void EstimatePercentages(std::string_view ratingText, TypePercentages& percentages);
    // The same from the ratings themselves.
    void EstimatePercentages(const RatingArray& ratings, TypePercentages& percentages);

    std::int32_t InfluencingBases() const { return influencingBases_; }
    const RatingArray& Ratings() const { return ratings_; }
    const std::array<double, TypeCount>& TypeScores() const { return typeScores_; }

private:
    // A plain text directly, any other through the field splitter.
    void ParseRatings(std::string_view ratingText);
    // Returns false, leaving nothing changed, unless the text is fifteen fields of one digit from
    // 0 to 4, each with an optional minus sign.
    bool ParsePlainRatings(std::string_view ratingText);
    // Takes the ratings, each beyond -4 to 4 as the end of the range it passes.
    void TakeRatings(const RatingArray& ratings);
    // Scores the ratings and lists the types with a positive score.
    void ListTypes(ResultList& resultList);
    // Scores the ratings and gives each type's percentage in type order.
    void FillPercentages(TypePercentages& percentages);
    // Sets the scores and the number of bases; false when nothing is rated, which every estimate
    // of that kind shares.
    bool ScoreTypes();

    ScoringKernel kernel_;
    RatingArray ratings_{};
    std::array<double, TypeCount> typeScores_{};
    std::int32_t influencingBases_ = 0;
};

} // namespace tarvel
