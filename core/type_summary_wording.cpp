// SPDX-License-Identifier: MIT
#include "type_summary_wording.h"

#include "english_translation.h"
#include "signed_rating.h"
#include "table_names.h"
#include "type_comparison.h"
#include "wording.h"

namespace tarvel {
namespace {

// Listing a text in All without an English translation makes this check fail at compile time.
static_assert(AllTranslated(TypeSummaryContext, type_summary_words::All),
              "every text of the type's summary needs its finished English in "
              "translations/tarvel_en.ts");

constexpr std::string_view ListSeparator = ", ";

std::string_view InLanguage(std::string_view russian, Language language) {
    return tarvel::InLanguage(TypeSummaryContext, russian, language);
}

} // namespace

std::string TypeSummaryText(const RatingArray& ratings, int type, Language language) {
    namespace words = type_summary_words;
    const TableNames& names = TableNamesIn(language);
    const TypeComparison comparison = CompareWithType(ratings, type);
    const std::string_view typeName = names.types[type];
    // With no traits rated there is no count to give, so only the type's name is filled in.
    if (comparison.Rated() == 0)
        return Filled(InLanguage(words::NoneRated, language), {typeName});
    // OneRated is used only when exactly one trait is rated. "%2" is the number of agreeing traits
    // and "%3" the number rated, so 5 of 6 gives "совпадает 5 из 6 оцененных признаков".
    const std::string summary =
        Filled(InLanguage(comparison.Rated() == 1 ? words::OneRated : words::ManyRated, language),
               {typeName, std::to_string(comparison.Agreeing), std::to_string(comparison.Rated())});
    if (comparison.Contradicting == 0)
        return summary;
    std::string contradictions;
    // Contradictions are listed in trait order. The separator goes before every item except the
    // first.
    for (int trait = 0; trait < TraitCount; ++trait) {
        if (comparison.Traits[trait] != TraitAgreement::Contradicts)
            continue;
        const int rating = ratings[trait];
        // The pole named is the one the rating itself leans to.
        const std::string_view pole =
            PoleOfRating(rating) == LeftPole ? names.leftPoles[trait] : names.rightPoles[trait];
        if (!contradictions.empty())
            contradictions += ListSeparator;
        contradictions +=
            Filled(InLanguage(words::Contradiction, language), {pole, SignedRatingText(rating)});
    }
    // The finished counted summary fills "%1" whole, and the list of contradictions follows it.
    return Filled(InLanguage(words::Contradicting, language), {summary, contradictions});
}

} // namespace tarvel
