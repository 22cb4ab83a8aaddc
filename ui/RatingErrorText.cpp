// SPDX-License-Identifier: MIT
#include "RatingErrorText.h"

#include <QCoreApplication>

namespace {

constexpr char Context[] = "RatingErrorText";

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

QString Fault(const tarvel::RatingError& error) {
    using enum tarvel::RatingErrorKind;
    const QString field = QString::number(error.field);
    const QString shown = QString::fromStdString(error.shownField);
    switch (error.kind) {
    case NotANumber:
        return Translated(QT_TRANSLATE_NOOP("RatingErrorText", "поле %1 «%2» — не целое число"))
            .arg(field, shown);
    case OutOfRange:
        return Translated(
                   QT_TRANSLATE_NOOP("RatingErrorText", "поле %1 «%2» — не оценка от −4 до 4"))
            .arg(field, shown);
    case EmptyField:
        return Translated(QT_TRANSLATE_NOOP("RatingErrorText", "поле %1 пустое")).arg(field);
    case TooFewFields:
    case TooManyFields:
        return Translated(QT_TRANSLATE_NOOP("RatingErrorText", "полей: %1, а нужно 15"))
            .arg(error.fieldCount);
    case LineTooLong:
        return Translated(QT_TRANSLATE_NOOP("RatingErrorText", "строка длиннее %1 байт"))
            .arg(tarvel::MaxRatingLineLength);
    case SecondRatingText:
        return Translated(QT_TRANSLATE_NOOP("RatingErrorText",
                                            "второй текст оценок, а в файле он должен быть один"));
    case NoRatingText:
        return Translated(QT_TRANSLATE_NOOP("RatingErrorText", "текста оценок нет"));
    case NotTextFile:
        return Translated(QT_TRANSLATE_NOOP("RatingErrorText", "это не текстовый файл"));
    }
    return {};
}

} // namespace

QString RatingFaultText(const tarvel::RatingError& error) {
    return error.line == 0 ? Fault(error)
                           : Translated(QT_TRANSLATE_NOOP("RatingErrorText", "строка %1: %2"))
                                 .arg(QString::number(error.line), Fault(error));
}

QString RatingErrorText(const tarvel::RatingError& error) {
    return Translated(
               QT_TRANSLATE_NOOP(
                   "RatingErrorText",
                   "%1.\nТекст оценок — пятнадцать целых чисел от −4 до 4 через «|», например "
                   "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0."))
        .arg(RatingFaultText(error));
}
