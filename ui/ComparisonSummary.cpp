// SPDX-License-Identifier: MIT
#include "ComparisonSummary.h"

#include "signed_rating.h"

#include <QCoreApplication>

namespace {

constexpr char Context[] = "ComparisonSummary";
constexpr char ListSeparator[] = ", ";

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

} // namespace

QString ContradictionText(const QString& leaningPole, int rating) {
    return Translated(QT_TRANSLATE_NOOP("ComparisonSummary", "%1 (%2)"))
        .arg(leaningPole, QString::fromUtf8(tarvel::SignedRatingText(rating)));
}

// At most fifteen traits are rated; both languages give "one" its own form only at 1, so the two
// texts cover every count without plural rules.
QString ComparisonSummary(const QString& typeName, int agreeing, int rated,
                          const QStringList& contradictions) {
    if (rated == 0)
        return Translated(QT_TRANSLATE_NOOP("ComparisonSummary", "%1: нет оцененных признаков"))
            .arg(typeName);
    const char* counted =
        rated == 1
            ? QT_TRANSLATE_NOOP("ComparisonSummary", "%1: совпадает %2 из %3 оцененного признака")
            : QT_TRANSLATE_NOOP("ComparisonSummary", "%1: совпадает %2 из %3 оцененных признаков");
    const QString summary =
        Translated(counted).arg(typeName, QString::number(agreeing), QString::number(rated));
    if (contradictions.isEmpty())
        return summary;
    return Translated(QT_TRANSLATE_NOOP("ComparisonSummary", "%1; расходится: %2"))
        .arg(summary, contradictions.join(QString::fromUtf8(ListSeparator)));
}
