// SPDX-License-Identifier: MIT
#include "ComparisonTexts.h"

#include "Language.h"
#include "TableTexts.h"
#include "comparison_words.h"
#include "signed_rating.h"
#include "table_names.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace compared {
namespace {

// The context must match the one every QT_TRANSLATE_NOOP in this file names, "Comparison", or the
// lookup in Translated finds no translation and the Russian source text is shown.
constexpr char Context[] = "Comparison";
// Separates the type names in the common answer line: "Дюма, ISFP; Драйзер, ISFJ".
constexpr char ListSeparator[] = "; ";

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// The chained arg calls fill %1 with the type text and %2 with the number: "ISFP" and 38 give
// "ISFP: 38%".
QString ListedTypeAs(const QString& type, int percent) {
    return Translated(QT_TRANSLATE_NOOP("Comparison", "%1: %2%")).arg(type).arg(percent);
}

QString ListedType(const tarvel::ListedType& listed) {
    return ListedTypeAs(TypeName(listed.type), listed.percent);
}

// Takes the count as the span's difference type, so a run length from ListedTypesInBrief needs no
// cast.
QString TypesAtOnePercent(qsizetype count, int percent) {
    // From five to sixteen, Russian counts "типов" alike.
    return Translated(QT_TRANSLATE_NOOP("Comparison", "%1 типов по %2%")).arg(count).arg(percent);
}

} // namespace

QString TraitHeader() {
    return Translated(QT_TRANSLATE_NOOP("Comparison", "Признак"));
}

QString AccordHeader() {
    return Translated(QT_TRANSLATE_NOOP("Comparison", "Согласие"));
}

QString LeadingHeader() {
    return Translated(QT_TRANSLATE_NOOP("Comparison", "Ведущий тип"));
}

QString TopThreeHeader() {
    return Translated(QT_TRANSLATE_NOOP("Comparison", "Три самых вероятных"));
}

QString CommonHeader() {
    return Translated(QT_TRANSLATE_NOOP("Comparison", "Общий ответ"));
}

QString SignedRating(int rating) {
    return QString::fromUtf8(tarvel::SignedRatingText(rating));
}

QString Accord(const tarvel::TraitComparison& comparison, int trait) {
    return QString::fromStdString(tarvel::AccordText(comparison, trait, TranslatedLanguage()));
}

QString MostLeading(const tarvel::RatingsComparison& comparison, int ratingCount) {
    return QString::fromStdString(
        tarvel::MostLeadingText(comparison, ratingCount, TranslatedLanguage()));
}

QString DisputedDescription() {
    return Translated(
        QT_TRANSLATE_NOOP("Comparison", "Спорный признак: оценки склоняются к разным полюсам"));
}

// Full names through TypeName, one entry per type; an empty span gives an empty string.
QString ListedTypes(std::span<const tarvel::ListedType> types, const QString& separator) {
    QStringList lines;
    for (const tarvel::ListedType& listed : types)
        lines.append(ListedType(listed));
    return lines.join(separator);
}

// The types come in the list's order, so those at one percentage stand together.
QString ListedTypesInBrief(std::span<const tarvel::ListedType> types, const QString& separator) {
    QStringList lines;
    // Each pass takes one run of equal percentages. find_if stops at the first type whose
    // percentage differs from the run's first. Percentages 10, 10, 10, 10, 10, 6 give a run of
    // five, more than MaxNamedTies, so one line "5 типов по 10%", then "ISFP: 6%". A run of four
    // or fewer is listed by code.
    for (auto group = types.begin(); group != types.end();) {
        const auto end = std::find_if(group, types.end(), [&](const tarvel::ListedType& listed) {
            return listed.percent != group->percent;
        });
        const auto count = end - group;
        if (count > MaxNamedTies) {
            lines.append(TypesAtOnePercent(count, group->percent));
        } else {
            for (auto listed = group; listed != end; ++listed)
                lines.append(ListedTypeAs(QString::fromUtf8(tarvel::TypeCode(listed->type)),
                                          listed->percent));
        }
        // Moves to the first type of the next run; the loop ends once a run reaches the list's
        // end.
        group = end;
    }
    return lines.join(separator);
}

// One line of each kind the cell can hold: a single code at a three-digit percentage, and a tie
// line with the largest count, every type, at a two-digit percentage.
QStringList BriefWidestCells() {
    return {ListedTypeAs(QStringLiteral("ISTJ"), 100), TypesAtOnePercent(tarvel::TypeCount, 10)};
}

QString AccordCounts(const tarvel::TraitComparison& comparison) {
    return Translated(
               QT_TRANSLATE_NOOP("Comparison",
                                 "слева %1, справа %2, без оценки %3; у ведущего полюса %4%"))
        .arg(comparison.leftCount)
        .arg(comparison.rightCount)
        .arg(comparison.unratedCount)
        .arg(comparison.LeadingPercent());
}

QString LeadingCounts(const tarvel::RatingsComparison& comparison) {
    // Types that no rating leads with are left out, so every line has a count of at least 1.
    std::vector<int> types;
    for (int type = 0; type < tarvel::TypeCount; ++type) {
        if (comparison.leadingRatings[type] > 0)
            types.push_back(type);
    }
    // The sort is stable, so equal counts keep ascending type order. Counts 5 for type 3, 5 for
    // type 1 and 2 for type 7 are collected as 1, 3, 7 and stay in that order.
    std::stable_sort(types.begin(), types.end(), [&](int a, int b) {
        return comparison.leadingRatings[a] > comparison.leadingRatings[b];
    });
    QStringList lines;
    for (const int type : types)
        lines.append(Translated(QT_TRANSLATE_NOOP("Comparison", "%1 ведет у %2"))
                         .arg(TypeName(type))
                         .arg(comparison.leadingRatings[type]));
    // Joined by line breaks, one type a line; empty when no rating leads with any type.
    return lines.join(u'\n');
}

QString CommonTypes(std::span<const int> types, const QString& separator) {
    if (types.empty())
        return Translated(QT_TRANSLATE_NOOP("Comparison", "нет"));
    QStringList names;
    for (const int type : types)
        names.append(TypeName(type));
    return names.join(separator);
}

// The check for no ratings comes first: with no ratings the type list is empty too, and the
// message should say there is nothing to compare, not that there is no common answer.
QString CommonAnswer(std::span<const int> types, int ratingCount) {
    if (ratingCount == 0)
        return Translated(QT_TRANSLATE_NOOP("Comparison", "Нет оценок для сравнения"));
    if (types.empty())
        return Translated(QT_TRANSLATE_NOOP(
            "Comparison", "Общего ответа нет: ни один тип не входит в три самых вероятных у всех"));
    return Translated(QT_TRANSLATE_NOOP("Comparison", "Общий ответ: %1"))
        .arg(CommonTypes(types, QString::fromUtf8(ListSeparator)));
}

} // namespace compared
