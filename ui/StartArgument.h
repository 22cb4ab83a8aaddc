// SPDX-License-Identifier: MIT
#pragma once
// What the program starts with, from its command line: no argument, a ratings file
// (`tarvel anna.tarvel`) or a rating text (`tarvel '3|2|1|0|0|0|0|0|0|0|0|0|0|0|0'`).

#include "rating_text.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

struct TStart {
    std::optional<tarvel::RatingArray> ratings; // none: nothing given, or a file not taken
    QString filePath;                           // the ratings file named, as given
    // Why the file could not be taken, for standard error in tarvel-estimate's wording
    // ("tarvel: anna.tarvel: No such file or directory"); the window tells it again in its own.
    QString problem;
};

// The start the positional arguments ask for, or a message for standard error in the same wording
// ("tarvel: argument 1: field 7 "abc" is not a rating from -4 to 4") when the program has to end.
// A file is read here, before the window's language is taken, so that its problem reads as it
// always has.
std::variant<TStart, QString> ReadStart(const QStringList& arguments);
