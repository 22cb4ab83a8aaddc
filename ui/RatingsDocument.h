// SPDX-License-Identifier: MIT
#pragma once
// The file the window's ratings belong to, with the ratings as that file holds them, and the
// window title that names it ("Тарвель — anna.tarvel *"). A value, so that the undo step of an
// open can keep the document it replaced.

#include "rating_text.h"

#include <QString>

#include <utility>

class TRatingsDocument {
public:
    // No file: ratings never saved, lost with the window unless all are 0.
    TRatingsDocument() = default;
    // `fileRatings` were read from or written to `filePath`.
    TRatingsDocument(QString filePath, const tarvel::RatingArray& fileRatings)
        : filePath_(std::move(filePath)), fileRatings_(fileRatings) {}

    bool HasFile() const { return !filePath_.isEmpty(); }
    const QString& FilePath() const { return filePath_; }
    // Empty with no file.
    QString FileName() const;
    const tarvel::RatingArray& FileRatings() const { return fileRatings_; }

    // Whether `ratings` would be lost unsaved: they differ from the file's, or, with no file, one
    // is off 0.
    bool Unsaved(const tarvel::RatingArray& ratings) const { return ratings != fileRatings_; }

    // `programTitle` alone with no file; with one, the file's name too, and " *" when `ratings`
    // differ from the file's.
    QString Title(const QString& programTitle, const tarvel::RatingArray& ratings) const;

    bool operator==(const TRatingsDocument&) const = default;

private:
    QString filePath_;
    tarvel::RatingArray fileRatings_{};
};
