// SPDX-License-Identifier: MIT
#pragma once
// The raters a file holds for the comparison: a ratings file is one, a table of raters one per
// row. What cannot be read is worded in the window's language, the file named by its path and a
// row by its number and name.

#include "rating_text.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TRater {
    QString name;        // the row's name, or the file's name without its extension
    QString path;        // the file's full path
    std::size_t row = 0; // the table's row, or 0 for a ratings file
    tarvel::RatingArray ratings{};
};

struct TRaterFileReading {
    std::vector<TRater> raters;
    QStringList problems; // "«C:\…\survey.csv»: строка 7 (Вера): …"
};

TRaterFileReading ReadRaterFile(const QString& path);
