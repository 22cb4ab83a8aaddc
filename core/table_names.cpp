// SPDX-License-Identifier: MIT
#include "table_names.h"

#include "english_translation.h"

#include <algorithm>

namespace tarvel {
namespace {

constexpr std::string_view CountPlaceholder = "%1";

// Evaluated at compile time: each Russian name is the key for its English in TableTextsContext.
template <std::size_t Count>
constexpr std::array<std::string_view, Count>
EnglishNames(const std::array<std::string_view, Count>& russian) {
    std::array<std::string_view, Count> english{};
    for (std::size_t index = 0; index < Count; ++index) {
        english[index] = EnglishTranslation(TableTextsContext, russian[index]);
    }
    return english;
}

constexpr std::array<PoleDescriptionPair, TraitCount> EnglishPoleDescriptions() {
    std::array<PoleDescriptionPair, TraitCount> english{};
    for (int trait = 0; trait < TraitCount; ++trait) {
        // Both poles of each trait are looked up under PoleDescriptionsContext rather than the
        // names' context.
        for (const int pole : {LeftPole, RightPole}) {
            english[trait][pole] =
                EnglishTranslation(PoleDescriptionsContext, PoleDescriptions[trait][pole]);
        }
    }
    return english;
}

// The Russian set uses the typology tables unchanged.
constexpr TableNames Russian = {TypeNames, LeftPoleNames, RightPoleNames, PoleDescriptions};
constexpr TableNames EnglishTableNames = {EnglishNames(TypeNames), EnglishNames(LeftPoleNames),
                                          EnglishNames(RightPoleNames), EnglishPoleDescriptions()};

// Asserted below for the English set only, so a lookup that gives an empty name or description
// stops the build.
constexpr bool AllNamed(const TableNames& names) {
    const auto named = [](const auto& list) {
        return std::none_of(list.begin(), list.end(),
                            [](std::string_view name) { return name.empty(); });
    };
    return named(names.types) && named(names.leftPoles) && named(names.rightPoles) &&
           std::all_of(names.poleDescriptions.begin(), names.poleDescriptions.end(), named);
}
constexpr bool TypeNamesFit(const TableNames& names) {
    // Measured in bytes, so a multi-byte UTF-8 letter counts once per byte.
    return std::all_of(names.types.begin(), names.types.end(),
                       [](std::string_view name) { return name.size() <= MaxTypeNameBytes; });
}
static_assert(TypeNamesFit(Russian) && TypeNamesFit(EnglishTableNames));

// Plain text that a table cell or a JSON string holds as it is: no quote, backslash or control
// character.
constexpr bool IsPlain(const TableNames& names) {
    // Covers the type and pole names; the pole descriptions are not part of this check.
    const auto plain = [](std::string_view name) {
        return std::none_of(name.begin(), name.end(), [](char c) {
            // The cast keeps UTF-8 bytes of 0x80 and above, such as those of Cyrillic letters,
            // from reading as negative and so as control characters.
            return c == '"' || c == '\\' || (static_cast<unsigned char>(c) < 0x20);
        });
    };
    return std::all_of(names.types.begin(), names.types.end(), plain) &&
           std::all_of(names.leftPoles.begin(), names.leftPoles.end(), plain) &&
           std::all_of(names.rightPoles.begin(), names.rightPoles.end(), plain);
}
static_assert(IsPlain(Russian) && IsPlain(EnglishTableNames));
static_assert(AllNamed(EnglishTableNames),
              "every type and pole name and every pole's description needs its finished English in "
              "translations/tarvel_en.ts");
// CounterTexts splits the format at the placeholder, so the English format must contain it.
static_assert(EnglishTranslation(CounterContext, CounterFormat).find(CountPlaceholder) !=
                  std::string_view::npos,
              "the basis counter needs its finished English in translations/tarvel_en.ts");

std::array<std::string, BasisCount + 1> CounterTexts(std::string_view format) {
    // Only the first "%1" is replaced, and each count from 0 to BasisCount gets its own text.
    const std::size_t placeholder = format.find(CountPlaceholder);
    std::array<std::string, BasisCount + 1> texts;
    for (int count = 0; count <= BasisCount; ++count) {
        texts[count] = std::string(format.substr(0, placeholder)) + std::to_string(count) +
                       std::string(format.substr(placeholder + CountPlaceholder.size()));
    }
    return texts;
}

} // namespace

const TableNames& TableNamesIn(Language language) {
    // Any language other than English gets the Russian names.
    return language == Language::English ? EnglishTableNames : Russian;
}

std::string_view TypeCode(int type) {
    const std::string_view name = TypeNames[type];
    // Taken from the Russian name after its last blank, so "Дюма, ISFP" gives "ISFP". A name
    // without a blank would come back whole.
    return name.substr(name.rfind(' ') + 1);
}

const std::string& InfluencingBasesText(std::int32_t influencingBases, Language language) {
    // Built on the first call and kept; a function-local static is initialised only once, even
    // when several threads call.
    static const std::array<std::string, BasisCount + 1> russian = CounterTexts(CounterFormat);
    static const std::array<std::string, BasisCount + 1> english =
        CounterTexts(EnglishTranslation(CounterContext, CounterFormat));
    const auto& texts = language == Language::English ? english : russian;
    // at() throws std::out_of_range for a count below 0 or above BasisCount.
    return texts.at(static_cast<std::size_t>(influencingBases));
}

} // namespace tarvel
