// SPDX-License-Identifier: MIT
#include "RatingErrorText.h"

#include "rating_error_wording.h"

#include <QCoreApplication>

namespace {

// The core's error texts in the window's language.
std::string Translated(std::string_view text) {
    // translate() reads text.data() up to its null character, so the view must end where a C
    // string would, as a literal's does.
    return QCoreApplication::translate(tarvel::RatingErrorContext, text.data()).toStdString();
}

} // namespace

QString RatingFaultText(const tarvel::RatingError& error) {
    // Hands Translated to the core's wording, which uses it to put each piece of its text into the
    // window's language.
    return QString::fromStdString(tarvel::WordRatingError(error, Translated));
}

QString RatingErrorText(const tarvel::RatingError& error) {
    return QCoreApplication::translate(
               tarvel::RatingErrorContext,
               QT_TRANSLATE_NOOP(
                   "RatingErrorText",
                   "%1.\nТекст оценок — пятнадцать целых чисел от −4 до 4 через «|», например "
                   "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0."))
        .arg(RatingFaultText(error));
}
