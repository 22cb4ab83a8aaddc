// SPDX-License-Identifier: MIT
// The names in both languages: the tables' Russian, the English the build takes from the window's
// translation, the codes that stay the same, and the counter in each language.

#include "table_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

TEST(TableNames, RussianAreTheTables) {
    const TableNames& names = TableNamesIn(Language::Russian);
    EXPECT_EQ(names.types, TypeNames);
    EXPECT_EQ(names.leftPoles, LeftPoleNames);
    EXPECT_EQ(names.rightPoles, RightPoleNames);
}

// Samples of what translations/tarvel_en.ts holds, at both ends of each table.
TEST(TableNames, EnglishComeFromTheWindowsTranslation) {
    const TableNames& names = TableNamesIn(Language::English);
    EXPECT_EQ(names.types[0], "Don Quixote, ENTP");
    EXPECT_EQ(names.types[15], "Gabin, ISTP");
    EXPECT_EQ(names.leftPoles[0], "Extraversion");
    EXPECT_EQ(names.rightPoles[0], "Introversion");
    EXPECT_EQ(names.leftPoles[13], "Process (“left”)");
    EXPECT_EQ(names.rightPoles[14], "Declatim");
}

TEST(TableNames, EveryTypeKeepsItsCodeInBothLanguages) {
    const char* codes[] = {"ENTP", "ISFP", "ESFJ", "INTJ", "ENFJ", "ISTJ", "ESTP", "INFP",
                           "ENTJ", "ISFJ", "ESFP", "INTP", "ESTJ", "INFJ", "ENFP", "ISTP"};
    for (int type = 0; type < TypeCount; ++type) {
        EXPECT_EQ(TypeCode(type), codes[type]);
        for (const Language language : {Language::Russian, Language::English}) {
            const std::string_view name = TableNamesIn(language).types[type];
            EXPECT_TRUE(name.ends_with(std::string(", ") + codes[type])) << name;
        }
    }
}

TEST(InfluencingBasesText, SaysTheCountInEitherLanguage) {
    for (const int count : {0, 8, 525, 840}) {
        EXPECT_EQ(InfluencingBasesText(count, Language::Russian),
                  "Число влияющих базисов: " + std::to_string(count) + " из 840");
        EXPECT_EQ(InfluencingBasesText(count, Language::English),
                  "Bases used: " + std::to_string(count) + " of 840");
    }
}

TEST(LanguageNamed, KnowsTheTwoCodesOnly) {
    EXPECT_EQ(LanguageNamed("ru"), Language::Russian);
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    for (const char* other : {"", "RU", "de", "english", "en_GB"}) {
        EXPECT_EQ(LanguageNamed(other), std::nullopt) << other;
    }
}

} // namespace
} // namespace tarvel
