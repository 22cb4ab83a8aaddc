// SPDX-License-Identifier: MIT
#pragma once
// The file the window's ratings belong to: its name, the ratings it holds as last read or written,
// and the window title that shows both ("Тарвель — anna.tarvel *").

#include "rating_text.h"

#include <QString>

#include <optional>

class TRatingsDocument {
public:
    explicit TRatingsDocument(QString programTitle) : programTitle_(std::move(programTitle)) {}

    // The file was read or written and holds `ratings`.
    void Bind(const QString& filePath, const tarvel::RatingArray& ratings);

    bool HasFile() const { return !filePath_.isEmpty(); }
    const QString& FilePath() const { return filePath_; }
    QString FileName() const;

    // Whether `current` would be lost without saving; never so with no file.
    bool Differs(const tarvel::RatingArray& current) const;

    QString Title(const tarvel::RatingArray& current) const;

private:
    QString programTitle_;
    QString filePath_;
    std::optional<tarvel::RatingArray> saved_;
};
