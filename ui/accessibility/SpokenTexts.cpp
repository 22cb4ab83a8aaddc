// SPDX-License-Identifier: MIT
#include "SpokenTexts.h"

#include <QCoreApplication>

#include <cstdlib>

namespace spoken {

QString Translated(const char* text) {
    return QCoreApplication::translate("spoken", text);
}

QString PolePair(const QString& leftPole, const QString& rightPole) {
    return leftPole + QString::fromUtf8(PoleSeparator) + rightPole;
}

// Zero reads as no rating. Otherwise the sign picks the pole and the magnitude is the rating: at
// −3 of 4 it reads the left pole, 3 and 4.
QString Rating(int position, int maxPosition, const QString& leftPole, const QString& rightPole) {
    if (position == 0)
        return Translated(NoRating);
    // Each arg fills the lowest placeholder left, so this order matches %1, %2 and %3.
    return Translated(RatingFormat)
        .arg(position > 0 ? rightPole : leftPole)
        .arg(std::abs(position))
        .arg(maxPosition);
}

} // namespace spoken
