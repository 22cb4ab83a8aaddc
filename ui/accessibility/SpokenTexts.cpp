// SPDX-License-Identifier: MIT
#include "SpokenTexts.h"

#include <cstdlib>

namespace spoken {

QString PolePair(const QString& leftPole, const QString& rightPole) {
    return leftPole + QString::fromUtf8(PoleSeparator) + rightPole;
}

QString Rating(int position, int maxPosition, const QString& leftPole, const QString& rightPole) {
    if (position == 0)
        return QString::fromUtf8(NoRating);
    return QString::fromUtf8(RatingFormat)
        .arg(position > 0 ? rightPole : leftPole)
        .arg(std::abs(position))
        .arg(maxPosition);
}

} // namespace spoken
