// SPDX-License-Identifier: MIT
#include "comparison_words.h"

#include "english_translation.h"
#include "wording.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvel {
namespace {

// Checked while compiling: each of the nine texts in comparison_words::All must have a non-empty
// English under ComparisonWordsContext, or the build stops.
static_assert(AllTranslated(ComparisonWordsContext, comparison_words::All),
              "every comparison text needs its finished English in translations/tarvel_en.ts");

constexpr std::string_view ListSeparator = "; ";

// Binds the comparison context, so the calls below pass only the Russian source and the language.
std::string_view InLanguage(std::string_view russian, Language language) {
    return tarvel::InLanguage(ComparisonWordsContext, russian, language);
}

std::string Number(int number) {
    return std::to_string(number);
}

// After "за" Russian takes the accusative: of the poles' names only the feminine ones in -а and -я
// change ("Интуиция" → "Интуицию", "Статика" → "Статику"); the others, inanimate, keep their form.
std::string Accusative(std::string_view name) {
    // Both endings are two bytes in UTF-8, so substr drops A.size() bytes and not one; "Статика"
    // loses its "а" and gains "у", giving "Статику".
    constexpr std::string_view A = "а", Ya = "я";
    if (name.ends_with(A))
        return std::string(name.substr(0, name.size() - A.size())) + "у";
    if (name.ends_with(Ya))
        return std::string(name.substr(0, name.size() - Ya.size())) + "ю";
    return std::string(name);
}

} // namespace

// Any pole other than LeftPole takes the right pole's name; only Russian goes through the
// accusative change.
std::string PoleAfterFor(int trait, int pole, Language language) {
    const TableNames& names = TableNamesIn(language);
    const std::string_view name =
        pole == LeftPole ? names.leftPoles[trait] : names.rightPoles[trait];
    return language == Language::Russian ? Accusative(name) : std::string(name);
}

std::string AccordText(const TraitComparison& comparison, int trait, Language language) {
    namespace words = comparison_words;
    // The pole is worked out before the switch even for Unrated and Split, whose texts do not use
    // it.
    const std::string pole = PoleAfterFor(trait, comparison.LeadingPole(), language);
    switch (comparison.accord) {
    case TraitAccord::Unrated:
        return std::string(InLanguage(words::Unrated, language));
    case TraitAccord::Unanimous:
        return Filled(InLanguage(words::Unanimous, language), {pole});
    // With Leaning() 3 and unratedCount 2 this reads "3 из 5 за Статику, другие без оценки".
    case TraitAccord::Partial:
        return Filled(InLanguage(words::Partial, language),
                      {Number(comparison.Leaning()),
                       Number(comparison.Leaning() + comparison.unratedCount), pole});
    case TraitAccord::Majority:
        // %1 is LeadingCount() and %2 is Leaning(), so with 34 and 36 it reads "большинство: 34 из
        // 36 за Интуицию".
        return Filled(InLanguage(words::Majority, language),
                      {Number(comparison.LeadingCount()), Number(comparison.Leaning()), pole});
    case TraitAccord::Split:
        break;
    }
    // Split arrives here through its break, and so does any accord value the switch does not list;
    // the left pole's count comes first.
    return Filled(InLanguage(words::Split, language),
                  {Number(comparison.leftCount), Number(comparison.rightCount)});
}

std::string MostLeadingText(const RatingsComparison& comparison, int ratingCount,
                            Language language) {
    // No leading type means no ratings, and the caller gets an empty string.
    if (comparison.mostLeading.empty())
        return {};
    std::string types;
    for (const int type : comparison.mostLeading) {
        // Tied types are joined with "; " in the order mostLeading holds them, as in "Дюма, ISFP;
        // Драйзер, ISFJ".
        if (!types.empty())
            types += ListSeparator;
        types += TableNamesIn(language).types[type];
    }
    // A tie switches to the wording with "по", since %2 is then each type's count and not a shared
    // one.
    const std::string_view text = comparison.mostLeading.size() == 1
                                      ? comparison_words::MostLeadingOne
                                      : comparison_words::MostLeadingTied;
    return Filled(InLanguage(text, language),
                  {types, Number(comparison.mostLeadingRatings), Number(ratingCount)});
}

std::string AlphaFigure(double alpha, Language language) {
    // Rounded first, so that a small negative alpha shows as 0,00 and not as −0,00.
    const double rounded = std::round(alpha * 100) / 100;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.2f", std::fabs(rounded));
    std::string figure = rounded < 0 ? "\u2212" : "";
    figure += digits;
    if (language == Language::Russian)
        std::replace(figure.begin(), figure.end(), '.', ',');
    return figure;
}

std::string AlphaText(const AgreementAlpha& alpha, Language language) {
    // An empty optional means the alpha is undefined, and the NoAlpha text replaces the figure.
    if (!alpha.alpha)
        return std::string(InLanguage(comparison_words::NoAlpha, language));
    return Filled(
        InLanguage(comparison_words::Alpha, language),
        {AlphaFigure(*alpha.alpha, language), Number(alpha.raters), Number(alpha.ratings)});
}

} // namespace tarvel
