// SPDX-License-Identifier: MIT
#pragma once
// What the program starts with, from its command line: no argument, a ratings file
// (`tarvel anna.tarvel`) or a rating text (`tarvel '3|2|1|0|0|0|0|0|0|0|0|0|0|0|0'`).

#include "RatingsFileIO.h"
#include "rating_text.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

struct TStart {
    std::optional<tarvel::RatingArray> ratings; // the rating text given
    QString filePath; // the ratings file named, as given; read when the window opens
};

// The start the positional arguments ask for, or a message for standard error in tarvel-estimate's
// wording ("tarvel: argument 1: field 7 "abc" is not a rating from -4 to 4"). A rating text is
// checked here; a file is only named, so that what is wrong with it reaches the window too.
std::variant<TStart, QString> ReadStart(const QStringList& arguments);

// Writes to standard error why the start file could not be taken, in the same wording
// ("tarvel: anna.tarvel: No such file or directory").
void ReportStartProblem(const QString& filePath, const TFileReading& reading);
