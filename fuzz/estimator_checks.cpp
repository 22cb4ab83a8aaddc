// SPDX-License-Identifier: MIT
// The estimator on arbitrary text: the shape of its result list, the ratings it keeps between
// calls, and agreement with the literal reference down to the last entry.

#include "estimator_checks.h"

#include "field_rating_checks.h"
#include "fuzz_require.h"

#include "estimator.h"
#include "literal_estimator.h"
#include "rating_text.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvel::fuzz {
namespace {

// Every cell rated, so a cell the next text does not reach shows that it kept its value.
const RatingArray EarlierRatings = {-4, 4, -3, 3, -2, 2, -1, 1, -4, 4, -3, 3, -2, 2, -1};

// The fields the estimator takes from `text`: split by "|" from the start, at most fifteen.
std::vector<std::string> RatingFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t position = 1;
    std::string more;
    std::string field;
    while (fields.size() < TraitCount) {
        NextField(text, RatingDelimiter, position, more, field);
        if (more.empty()) {
            break;
        }
        fields.push_back(field);
    }
    return fields;
}

// The whole percentage a "%3d" text of 0 to 100 stands for, or -1 for any other text.
int PercentOf(std::string_view text) {
    std::size_t digit = 0;
    while (digit < text.size() && text[digit] == ' ') {
        ++digit;
    }
    const std::size_t digits = text.size() - digit;
    if (digits == 0 || (digits > 1 && text[digit] == '0')) {
        return -1;
    }
    int percent = 0;
    for (; digit < text.size(); ++digit) {
        if (text[digit] < '0' || text[digit] > '9') {
            return -1;
        }
        percent = percent * 10 + (text[digit] - '0');
    }
    return percent <= 100 ? percent : -1;
}

void CheckWellFormed(const ResultList& results, std::int32_t influencingBases) {
    FUZZ_REQUIRE(influencingBases >= 1 && influencingBases <= BasisCount);
    FUZZ_REQUIRE(results.size() >= 1 && results.size() <= TypeCount);
    std::uint32_t listedTypes = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const ResultEntry& entry = results[i];
        FUZZ_REQUIRE(entry.Text().size() == PercentTextLength);
        FUZZ_REQUIRE(PercentOf(entry.Text()) >= 0);
        FUZZ_REQUIRE(entry.Type >= 0 && entry.Type < TypeCount);
        FUZZ_REQUIRE((listedTypes & (1u << entry.Type)) == 0);
        listedTypes |= 1u << entry.Type;
        if (i > 0) {
            const ResultEntry& before = results[i - 1];
            // Types are added in ascending order and an equal text goes first.
            FUZZ_REQUIRE(before.Text() < entry.Text() ||
                         (before.Text() == entry.Text() && before.Type > entry.Type));
        }
    }
}

// The fields of the text set the first cells; the cells it does not reach keep `earlier`.
void CheckRatings(const RatingArray& ratings, const std::vector<std::string>& fields,
                  const RatingArray& earlier) {
    for (std::size_t trait = 0; trait < ratings.size(); ++trait) {
        const std::int32_t expected =
            trait < fields.size() ? FieldRating(fields[trait]) : earlier[trait];
        FUZZ_REQUIRE(ratings[trait] == expected);
    }
}

// The estimator's result must be the literal steps' result for `literalText`: every score the same
// double to the last bit, every entry the same.
void CheckSameAsLiteral(std::string_view literalText, const TypeEstimator& estimator,
                        const ResultList& results) {
    ResultList literal;
    const auto estimate = reference::EstimateTypesLiterally(literalText, literal);
    FUZZ_REQUIRE(estimator.InfluencingBases() == estimate.influencingBases);
    for (int type = 0; type < TypeCount; ++type) {
        FUZZ_REQUIRE(std::bit_cast<std::uint64_t>(estimator.TypeScores()[type]) ==
                     std::bit_cast<std::uint64_t>(estimate.typeScores[type]));
    }
    FUZZ_REQUIRE(results.size() == literal.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        FUZZ_REQUIRE(results[i].Text() == literal[i].Text());
        FUZZ_REQUIRE(results[i].Type == literal[i].Type);
    }
}

} // namespace

void CheckEstimates(std::string_view text) {
    const std::vector<std::string> fields = RatingFields(text);
    for (const std::string& field : fields) {
        CheckFieldRating(field);
    }

    // A new estimator starts from all-zero ratings, as the literal steps do; every build of the
    // scoring loop that this machine runs must agree with them.
    for (const NamedKernel& kernel : RunnableKernels()) {
        TypeEstimator fresh(kernel.score);
        ResultList freshResults;
        fresh.EstimateTypes(text, freshResults);
        CheckWellFormed(freshResults, fresh.InfluencingBases());
        CheckRatings(fresh.Ratings(), fields, RatingArray{});
        CheckSameAsLiteral(text, fresh, freshResults);
    }

    // An estimator and a list that served another text before: the list is refilled, not added
    // to, and the cells the text does not reach keep their earlier ratings.
    TypeEstimator reused;
    ResultList reusedResults;
    reused.EstimateTypes(ComposeRatingText(EarlierRatings), reusedResults);
    // A composed text gives back the ratings it was composed from.
    FUZZ_REQUIRE(reused.Ratings() == EarlierRatings);
    reused.EstimateTypes(text, reusedResults);
    CheckWellFormed(reusedResults, reused.InfluencingBases());
    CheckRatings(reused.Ratings(), fields, EarlierRatings);
    // The ratings it now holds, composed as a text, are exactly fifteen fields: the literal steps
    // see all of them and start from nothing else.
    CheckSameAsLiteral(ComposeRatingText(reused.Ratings()), reused, reusedResults);

    // The percentages in type order are the list's, with none for a type the list leaves out, and
    // read the text as the list's estimate did.
    TypeEstimator inTypeOrder;
    TypePercentages percentages;
    inTypeOrder.EstimatePercentages(ComposeRatingText(EarlierRatings), percentages);
    inTypeOrder.EstimatePercentages(text, percentages);
    FUZZ_REQUIRE(inTypeOrder.Ratings() == reused.Ratings());
    FUZZ_REQUIRE(inTypeOrder.InfluencingBases() == reused.InfluencingBases());
    TypePercentages listed;
    listed.fill(NoPercentage);
    for (const ResultEntry& entry : reusedResults) {
        listed[entry.Type] = static_cast<std::int8_t>(entry.Percentage);
    }
    FUZZ_REQUIRE(percentages == listed);
}

} // namespace tarvel::fuzz
