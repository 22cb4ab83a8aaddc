// SPDX-License-Identifier: MIT
// The chosen type's summary in both languages of the core, as the window's list and the page show
// it.

#include "type_summary_wording.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Type 2 has the left pole on trait 0 and the right on trait 1, so a positive rating on trait 0 or
// a negative one on trait 1 contradicts it, as the cases below do.
constexpr int Hugo = 2;      // "Гюго, ESFJ"
constexpr int Napoleon = 10; // "Наполеон, ESFP"

// The wording follows the count: a sentence of its own when nothing is rated, the singular "trait
// agrees" for one rated trait, the plural otherwise; contradictions follow in trait order with
// their sign, using a typographic minus.
TEST(TypeSummaryText, SumsUpTheRatingsAgainstTheTypeInRussianAndInTheWindowsEnglish) {
    const struct {
        const char* name;
        RatingArray ratings;
        int type;
        const char* russian;
        const char* english;
    } cases[] = {
        {"nothing rated",
         {},
         Hugo,
         "Гюго, ESFJ: нет оцененных признаков",
         "Hugo, ESFJ: no traits rated"},
        {"one rated, agreeing",
         {-1},
         Hugo,
         "Гюго, ESFJ: совпадает 1 из 1 оцененного признака",
         "Hugo, ESFJ: 1 of 1 rated trait agrees"},
        {"one rated, contradicting",
         {1},
         Hugo,
         "Гюго, ESFJ: совпадает 0 из 1 оцененного признака; расходится: Интроверсия (+1)",
         "Hugo, ESFJ: 0 of 1 rated trait agrees; disagreeing: Introversion (+1)"},
        {"five of six, one contradiction to the left",
         {-3, -2, 1, 2, 1, 0, 0, -1},
         Hugo,
         "Гюго, ESFJ: совпадает 5 из 6 оцененных признаков; расходится: Интуиция (−2)",
         "Hugo, ESFJ: 5 of 6 rated traits agree; disagreeing: Intuition (−2)"},
        {"two contradictions, in trait order",
         {3, -2},
         Napoleon,
         "Наполеон, ESFP: совпадает 0 из 2 оцененных признаков; расходится: Интроверсия (+3), "
         "Интуиция (−2)",
         "Napoleon, ESFP: 0 of 2 rated traits agree; disagreeing: Introversion (+3), Intuition "
         "(−2)"},
    };
    // Each case runs in both languages and is tagged by its name on failure.
    for (const auto& c : cases) {
        EXPECT_EQ(TypeSummaryText(c.ratings, c.type, Language::Russian), c.russian) << c.name;
        EXPECT_EQ(TypeSummaryText(c.ratings, c.type, Language::English), c.english) << c.name;
    }
}

} // namespace
} // namespace tarvel
