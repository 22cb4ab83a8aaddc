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
    std::optional<tarvel::RatingArray> ratings; // none: the program starts as it always has
    QString filePath;                           // the file they come from, empty for a text
};

// The start the positional arguments ask for, or a message for standard error in tarvel-estimate's
// wording ("tarvel: argument 1: field 7 "abc" is not a rating from -4 to 4").
std::variant<TStart, QString> ReadStart(const QStringList& arguments);
