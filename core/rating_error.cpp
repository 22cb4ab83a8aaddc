// SPDX-License-Identifier: MIT
#include "rating_error.h"

#include "typology_tables.h"

namespace tarvel {
namespace {

// The message without its line; the field kinds share one wording that shows the field's number
// and its shown text.
std::string WithoutLine(const RatingError& error) {
    switch (error.kind) {
    case RatingErrorKind::NotANumber:
    case RatingErrorKind::OutOfRange:
    case RatingErrorKind::EmptyField:
        return "field " + std::to_string(error.field) + " \"" + error.shownField +
               "\" is not a rating from -4 to 4";
    case RatingErrorKind::TooFewFields:
    case RatingErrorKind::TooManyFields:
        // Both wrong counts read alike and give the number found, as in "16 fields, not the 15
        // ratings separated by "|"".
        return std::to_string(error.fieldCount) + " fields, not the " + std::to_string(TraitCount) +
               " ratings separated by \"|\"";
    case RatingErrorKind::LineTooLong:
        return "longer than " + std::to_string(MaxRatingLineLength) + " bytes";
    case RatingErrorKind::SecondRatingText:
        return "a second rating text, where the file holds one";
    case RatingErrorKind::NoRatingText:
        return "no rating text";
    case RatingErrorKind::NotTextFile:
        return "not a text file";
    }
    return {};
}

} // namespace

std::string EnglishRatingError(const RatingError& error) {
    std::string message = WithoutLine(error);
    return error.line == 0 ? message : "line " + std::to_string(error.line) + ": " + message;
}

} // namespace tarvel
