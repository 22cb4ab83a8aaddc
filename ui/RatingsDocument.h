// SPDX-License-Identifier: MIT
#pragma once
// The file the window's ratings belong to, and the window title that names it
// ("Тарвель — anna.tarvel *").

#include <QString>

class TRatingsDocument {
public:
    explicit TRatingsDocument(QString programTitle) : programTitle_(std::move(programTitle)) {}

    // The ratings were read from or written to the file.
    void Bind(const QString& filePath) { filePath_ = filePath; }

    bool HasFile() const { return !filePath_.isEmpty(); }
    const QString& FilePath() const { return filePath_; }
    // Empty with no file.
    QString FileName() const;

    // The program's title alone with no file; with one, its name, and " *" when `changed` since
    // it was read or written.
    QString Title(bool changed) const;

private:
    QString programTitle_;
    QString filePath_;
};
