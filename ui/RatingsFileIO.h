// SPDX-License-Identifier: MIT
#pragma once
// A ratings file on disk: read whole and checked, written through a save file so that a failed
// write leaves the old file as it was.

#include "rating_text.h"

#include <QString>

#include <optional>

struct TFileReading {
    std::optional<tarvel::RatingArray> ratings;
    QString reason; // why there are none: the system's words, or the line and field at fault
};

TFileReading ReadRatingsFile(const QString& path);

// Why the file could not be written, or nothing when it was.
std::optional<QString> WriteRatingsFile(const QString& path, const tarvel::RatingArray& ratings);
