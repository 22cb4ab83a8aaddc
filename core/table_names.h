// SPDX-License-Identifier: MIT
#pragma once
// The type and pole names, the poles' descriptions and the basis counter in the language a reader
// asks for: Russian, the
// tables' own, or English. The English is the window's translation: the build takes it from
// translations/tarvel_en.ts, so the window and the core cannot drift apart.

#include "language.h"
#include "pole_descriptions.h"
#include "typology_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel {

// The translation context in which the window translates the tables' names.
inline constexpr char TableTextsContext[] = "TypologyTables";

struct TableNames {
    std::array<std::string_view, TypeCount> types; // "Дюма, ISFP", "Dumas, ISFP"
    std::array<std::string_view, TraitCount> leftPoles;
    std::array<std::string_view, TraitCount> rightPoles;
    std::array<PoleDescriptionPair, TraitCount> poleDescriptions;
};

const TableNames& TableNamesIn(Language language);

// No type name in either language is longer, in UTF-8 bytes. No name holds a quote, a backslash
// or a control character.
inline constexpr std::size_t MaxTypeNameBytes = 40;

// A trait's code, the same in every language: the initials of its poles' English names, "EI" for
// Extraversion–Introversion, with N for Intuition, P and J for the irrational and rational poles,
// as the four-letter type codes have them.
inline constexpr std::array<std::string_view, TraitCount> TraitCodes = {
    "EI", "NS", "TF", "PJ", "CF", "YO", "SD", "DA", "TS", "CE", "PN", "JD", "MS", "PR", "QD",
};

// A type's four-letter code, the part of its name after the comma: "ISFP" in every language.
std::string_view TypeCode(int type);

// The counter under the list, in the window's translation context: "%1" stands for the count.
inline constexpr char CounterContext[] = "TMainForm";
inline constexpr char CounterFormat[] = "Число влияющих базисов: %1 из 840";

// The counter under the list, "Число влияющих базисов: 8 из 840" or "Influencing bases: 8 of 840",
// for 0 to 840 bases; made once per language, so showing one allocates nothing.
const std::string& InfluencingBasesText(std::int32_t influencingBases, Language language);

} // namespace tarvel
