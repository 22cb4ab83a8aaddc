// SPDX-License-Identifier: MIT
#include "rating_error_wording.h"

#include "english_translation.h"
#include "wording.h"

namespace tarvel {
namespace {

// The build stops when AllTranslated is false for this context and these texts, so the check is
// made at compile time rather than on a running message.
static_assert(AllTranslated(RatingErrorContext, RatingErrorTexts),
              "every error text needs its finished English in translations/tarvel_en.ts");

// Returns the text unchanged, since the sources are the Russian wording.
std::string Russian(std::string_view text) {
    return std::string(text);
}

// Looks the source text up under RatingErrorContext in the window's translation.
std::string English(std::string_view text) {
    return std::string(EnglishTranslation(RatingErrorContext, text));
}

std::string Fault(const RatingError& error, Wording wording) {
    // Formatted once for the field cases; the other cases ignore it.
    const std::string field = std::to_string(error.field);
    switch (error.kind) {
    case RatingErrorKind::NotANumber:
        return Filled(wording(NotANumberText), {field, error.shownField});
    case RatingErrorKind::OutOfRange:
        return Filled(wording(OutOfRangeText), {field, error.shownField});
    case RatingErrorKind::ByteOrderMark:
        return Filled(wording(ByteOrderMarkText), {field, error.shownField});
    case RatingErrorKind::EmptyField:
        // An empty field has nothing to show, so only its number fills the text.
        return Filled(wording(EmptyFieldText), {field});
    case RatingErrorKind::TooFewFields:
    case RatingErrorKind::TooManyFields:
        // Both wrong counts share one text, filled with the number of fields found.
        return Filled(wording(FieldCountText), {std::to_string(error.fieldCount)});
    case RatingErrorKind::LineTooLong:
        return Filled(wording(LineTooLongText), {std::to_string(MaxRatingLineLength)});
    case RatingErrorKind::SecondRatingText:
        return wording(SecondRatingTextText);
    case RatingErrorKind::NoRatingText:
        return wording(NoRatingTextText);
    case RatingErrorKind::NotTextFile:
        return wording(NotTextFileText);
    }
    return {};
}

} // namespace

Wording WordingIn(Language language) {
    // Any language but English gets the Russian sources.
    return language == Language::English ? English : Russian;
}

std::string WordRatingError(const RatingError& error, Wording wording) {
    std::string fault = Fault(error, wording);
    return error.line == 0 ? fault
                           : Filled(wording(OnLineText), {std::to_string(error.line), fault});
}

std::string WordInputPlace(InputPlace place, std::size_t number, std::string_view fault,
                           Wording wording) {
    // The fault arrives already worded and goes in as it stands, after the line's or argument's
    // number.
    return Filled(wording(place == InputPlace::Line ? OnLineText : OnArgumentText),
                  {std::to_string(number), fault});
}

} // namespace tarvel
