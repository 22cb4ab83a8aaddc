// SPDX-License-Identifier: MIT
// The core as the page calls it from WebAssembly: plain C functions over buffers in the module's
// memory, so the page loads the module with a few lines of its own and no generated glue. Every
// number, preset and check the page shows comes through here.

#include "estimator.h"
#include "rating_error_wording.h"
#include "rating_presets.h"
#include "rating_text.h"
#include "ratings_file.h"
#include "result_list.h"
#include "signed_rating.h"
#include "table_names.h"
#include "type_comparison.h"
#include "type_summary_wording.h"
#include "typology_tables.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define TARVEL_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE

namespace {

// The layouts below are read by the page as arrays of 32-bit integers.
struct EstimateOut {
    std::int32_t influencingBases;
    std::int32_t count;
    std::array<std::int32_t, tarvel::TypeCount> types; // most probable first, as the list shows
    std::array<std::int32_t, tarvel::TypeCount> percents;
};

struct ComparisonOut {
    std::int32_t agreeing;
    std::int32_t contradicting;
    std::array<std::int32_t, tarvel::TraitCount> traits; // a TraitAgreement each
};

struct ReadingOut {
    std::int32_t taken; // 1 when the ratings were taken; otherwise the fields below say why not
    std::int32_t kind;  // a tarvel::RatingErrorKind
    std::int32_t line;
    std::int32_t field;
    std::int32_t fieldCount;
    const char* shownField; // the offending field as the core shows it
    std::int32_t shownFieldLength;
};

// The page's script numbers the kinds in this order.
using enum tarvel::RatingErrorKind;
static_assert(static_cast<int>(NotANumber) == 0 && static_cast<int>(OutOfRange) == 1 &&
              static_cast<int>(EmptyField) == 2 && static_cast<int>(TooFewFields) == 3 &&
              static_cast<int>(TooManyFields) == 4 && static_cast<int>(LineTooLong) == 5 &&
              static_cast<int>(SecondRatingText) == 6 && static_cast<int>(NoRatingText) == 7 &&
              static_cast<int>(NotTextFile) == 8 && static_cast<int>(ByteOrderMark) == 9);
// And the languages in this order.
static_assert(static_cast<int>(tarvel::Language::Russian) == 0 &&
              static_cast<int>(tarvel::Language::English) == 1);

tarvel::RatingArray ratings{};
tarvel::TypeEstimator estimator;
tarvel::ResultList resultList;
EstimateOut estimate{};
ComparisonOut comparison{};
ReadingOut reading{};
tarvel::RatingError readingError{};
std::string text;
std::vector<char> input;

// Which of the core's readers a text goes through.
enum class TextForm : std::int32_t { RatingText, FirstLine, RatingsFile };

tarvel::RatingsReading Read(TextForm form, std::string_view source) {
    switch (form) {
    case TextForm::FirstLine:
        return tarvel::ReadFirstRatingText(source);
    case TextForm::RatingsFile:
        return tarvel::ReadRatingsText(source);
    case TextForm::RatingText:
        break;
    }
    return tarvel::ReadRatingText(source);
}

} // namespace

// The fifteen ratings that the calls below read or set.
TARVEL_EXPORT std::int32_t* tarvel_ratings() {
    return ratings.data();
}

// The rating text of the ratings, NUL-terminated.
TARVEL_EXPORT const char* tarvel_rating_text() {
    text = tarvel::ComposeRatingText(ratings);
    return text.c_str();
}

// What a ratings file of the ratings holds, NUL-terminated.
TARVEL_EXPORT const char* tarvel_ratings_file_text() {
    text = tarvel::RatingsFileText(ratings);
    return text.c_str();
}

// The estimate of the ratings, the way the window calculates it.
TARVEL_EXPORT const EstimateOut* tarvel_estimate() {
    estimator.EstimateTypes(ratings, resultList);
    estimate.influencingBases = estimator.InfluencingBases();
    estimate.count = static_cast<std::int32_t>(resultList.size());
    int row = 0;
    // The list is ascending, so the most probable entry is its last.
    for (auto entry = resultList.end(); entry != resultList.begin(); ++row) {
        --entry;
        estimate.types[row] = entry->Type;
        estimate.percents[row] = entry->Percentage;
    }
    return &estimate;
}

TARVEL_EXPORT void tarvel_type_preset(std::int32_t type) {
    ratings = tarvel::TypePreset(type);
}

// Bit t of the mask stands for type t.
TARVEL_EXPORT void tarvel_combination_preset(std::uint32_t typeMask) {
    std::array<int, tarvel::TypeCount> types{};
    std::size_t count = 0;
    for (int type = 0; type < tarvel::TypeCount; ++type)
        if (typeMask >> type & 1u)
            types[count++] = type;
    ratings = tarvel::CombinationPreset({types.data(), count});
}

// The type still chosen after the last estimate, -1 standing for none: a type that left the list
// is no longer chosen.
TARVEL_EXPORT std::int32_t tarvel_kept_choice(std::int32_t chosen) {
    const std::optional<int> kept =
        tarvel::KeptChoice(resultList, chosen < 0 ? std::nullopt : std::optional<int>(chosen));
    return kept.value_or(-1);
}

TARVEL_EXPORT const ComparisonOut* tarvel_compare_with_type(std::int32_t type) {
    const tarvel::TypeComparison result = tarvel::CompareWithType(ratings, type);
    comparison.agreeing = result.Agreeing;
    comparison.contradicting = result.Contradicting;
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        comparison.traits[trait] = static_cast<std::int32_t>(result.Traits[trait]);
    return &comparison;
}

// The comparison of the ratings with the type in one line, in a tarvel::Language, NUL-terminated:
// the words of the window's result list.
TARVEL_EXPORT const char* tarvel_type_summary(std::int32_t type, std::int32_t language) {
    text = tarvel::TypeSummaryText(ratings, type, static_cast<tarvel::Language>(language));
    return text.c_str();
}

// A buffer for a text of `length` bytes, which tarvel_read then reads.
TARVEL_EXPORT char* tarvel_input(std::uint32_t length) {
    input.resize(length);
    return input.data();
}

// Reads the input through the checks the desktop program uses; on success the ratings are set,
// otherwise they stay and the result says why.
TARVEL_EXPORT const ReadingOut* tarvel_read(std::int32_t form) {
    const tarvel::RatingsReading result =
        Read(static_cast<TextForm>(form), {input.data(), input.size()});
    if (result.ratings) {
        ratings = *result.ratings;
        reading = {.taken = 1};
        return &reading;
    }
    readingError = *result.error;
    reading = {.taken = 0,
               .kind = static_cast<std::int32_t>(readingError.kind),
               .line = static_cast<std::int32_t>(readingError.line),
               .field = static_cast<std::int32_t>(readingError.field),
               .fieldCount = static_cast<std::int32_t>(readingError.fieldCount),
               .shownField = readingError.shownField.c_str(),
               .shownFieldLength = static_cast<std::int32_t>(readingError.shownField.size())};
    return &reading;
}

// The last refusal in a tarvel::Language, NUL-terminated: the words of the window and of
// tarvel-estimate.
TARVEL_EXPORT const char* tarvel_reading_error_text(std::int32_t language) {
    text = tarvel::WordRatingError(readingError,
                                   tarvel::WordingIn(static_cast<tarvel::Language>(language)));
    return text.c_str();
}

TARVEL_EXPORT std::int32_t tarvel_type_pole(std::int32_t trait, std::int32_t type) {
    return tarvel::TraitMatrix[trait][type];
}

// The names of the sixteen types, the fifteen left poles and the fifteen right poles, then each
// trait's left and right pole descriptions, in a tarvel::Language, one a line in that order,
// NUL-terminated: the core's tables in Russian, the window's translation in English.
TARVEL_EXPORT const char* tarvel_table_names(std::int32_t language) {
    const tarvel::TableNames& names = tarvel::TableNamesIn(static_cast<tarvel::Language>(language));
    text.clear();
    const auto append = [](const auto& list) {
        for (const std::string_view name : list) {
            text.append(name);
            text.push_back('\n');
        }
    };
    append(names.types);
    append(names.leftPoles);
    append(names.rightPoles);
    for (const tarvel::PoleDescriptionPair& pair : names.poleDescriptions)
        append(pair);
    return text.c_str();
}

// The counter under the list in a tarvel::Language, NUL-terminated.
TARVEL_EXPORT const char* tarvel_influencing_bases_text(std::int32_t influencingBases,
                                                        std::int32_t language) {
    return tarvel::InfluencingBasesText(influencingBases, static_cast<tarvel::Language>(language))
        .c_str();
}

// A rating from -4 to 4 as the window shows it, "+2", "−3" or "0", NUL-terminated UTF-8.
TARVEL_EXPORT const char* tarvel_signed_rating(std::int32_t rating) {
    text = tarvel::SignedRatingText(rating);
    return text.c_str();
}
