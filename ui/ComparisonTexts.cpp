// SPDX-License-Identifier: MIT
#include "ComparisonTexts.h"

#include "Language.h"
#include "TableTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include <cstdlib>

namespace compared {
namespace {

constexpr char Context[] = "Comparison";
constexpr char16_t MinusSign = u'\u2212';
constexpr char ListSeparator[] = "; ";

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

QString PoleName(int trait, int pole) {
    return pole == tarvel::LeftPole ? LeftPoleName(trait) : RightPoleName(trait);
}

// In Russian "за" takes the accusative: of the poles' names only the feminine ones in -а and -я
// change ("Интуиция" → "Интуицию", "Статика" → "Статику"); the others, inanimate, keep their
// form. English names stay as they are.
QString Accusative(const QString& name) {
    if (TranslatedLanguage() != tarvel::Language::Russian || name.isEmpty())
        return name;
    const QChar last = name.back();
    if (last == u'а')
        return name.chopped(1) + u'у';
    if (last == u'я')
        return name.chopped(1) + u'ю';
    return name;
}

QString ListedType(const tarvel::ListedType& listed) {
    return Translated(QT_TRANSLATE_NOOP("Comparison", "%1: %2%"))
        .arg(TypeName(listed.type))
        .arg(listed.percent);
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
    if (rating == 0)
        return QStringLiteral("0");
    return (rating < 0 ? QChar(MinusSign) : QChar(u'+')) + QString::number(std::abs(rating));
}

QString PoleAfterFor(int trait, int pole) {
    return Accusative(PoleName(trait, pole));
}

QString Accord(const tarvel::TraitComparison& comparison, int trait) {
    const int raters = comparison.leftCount + comparison.rightCount + comparison.unratedCount;
    switch (comparison.accord) {
    case tarvel::TraitAccord::Unrated:
        return Translated(QT_TRANSLATE_NOOP("Comparison", "нет оценок"));
    case tarvel::TraitAccord::Unanimous:
        return Translated(QT_TRANSLATE_NOOP("Comparison", "все за %1"))
            .arg(PoleAfterFor(trait, comparison.SharedPole()));
    case tarvel::TraitAccord::Partial:
        return Translated(QT_TRANSLATE_NOOP("Comparison", "%1 из %2 за %3, другие без оценки"))
            .arg(comparison.leftCount + comparison.rightCount)
            .arg(raters)
            .arg(PoleAfterFor(trait, comparison.SharedPole()));
    case tarvel::TraitAccord::Disputed:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("Comparison", "расходятся: %1 за %2, %3 за %4"))
        .arg(comparison.leftCount)
        .arg(PoleAfterFor(trait, tarvel::LeftPole))
        .arg(comparison.rightCount)
        .arg(PoleAfterFor(trait, tarvel::RightPole));
}

QString DisputedDescription() {
    return Translated(
        QT_TRANSLATE_NOOP("Comparison", "Спорный признак: оценки склоняются к разным полюсам"));
}

QString ListedTypes(std::span<const tarvel::ListedType> types, const QString& separator) {
    QStringList lines;
    for (const tarvel::ListedType& listed : types)
        lines.append(ListedType(listed));
    return lines.join(separator);
}

// The types come in the list's order, so those at one percentage stand together.
QString ListedTypesInBrief(std::span<const tarvel::ListedType> types, const QString& separator) {
    QStringList lines;
    for (auto group = types.begin(); group != types.end();) {
        const auto end = std::find_if(group, types.end(), [&](const tarvel::ListedType& listed) {
            return listed.percent != group->percent;
        });
        const auto count = end - group;
        if (count > MaxNamedTies) {
            // From five to sixteen, Russian counts "типов" alike.
            lines.append(Translated(QT_TRANSLATE_NOOP("Comparison", "%1 типов по %2%"))
                             .arg(count)
                             .arg(group->percent));
        } else {
            for (auto listed = group; listed != end; ++listed)
                lines.append(ListedType(*listed));
        }
        group = end;
    }
    return lines.join(separator);
}

QString CommonTypes(std::span<const int> types, const QString& separator) {
    if (types.empty())
        return Translated(QT_TRANSLATE_NOOP("Comparison", "нет"));
    QStringList names;
    for (const int type : types)
        names.append(TypeName(type));
    return names.join(separator);
}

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
