// SPDX-License-Identifier: MIT
#pragma once
// A ratings file on disk: read whole and checked, written through a save file so that a failed
// write leaves the old file as it was.

#include "rating_error.h"
#include "rating_text.h"

#include <QString>

#include <optional>

// Without ratings, one of the reasons says why: the system's words when the file could not be
// read, or what is wrong with what it holds.
struct TFileReading {
    std::optional<tarvel::RatingArray> ratings;
    QString systemReason;
    std::optional<tarvel::RatingError> ratingError;
};

TFileReading ReadRatingsFile(const QString& path);

// Why the file could not be written, or nothing when it was.
std::optional<QString> WriteRatingsFile(const QString& path, const tarvel::RatingArray& ratings);
