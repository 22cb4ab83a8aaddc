// SPDX-License-Identifier: MIT
#pragma once
// The comparison of the ratings with a chosen type in one line, as its row in the result list
// shows it on hover and tells a screen reader:
// "Гюго, ESFJ: совпадает 5 из 6 оцененных признаков; расходится: Интуиция (−2)".

#include <QString>
#include <QStringList>

// One contradicting trait: the pole its rating leans to and the signed rating, "Интуиция (−2)".
QString ContradictionText(const QString& leaningPole, int rating);

// `rated` counts the traits off 0, `agreeing` those of them that lean to the type's poles;
// `contradictions` names the others. With nothing rated: "Гюго, ESFJ: нет оцененных признаков".
QString ComparisonSummary(const QString& typeName, int agreeing, int rated,
                          const QStringList& contradictions);
