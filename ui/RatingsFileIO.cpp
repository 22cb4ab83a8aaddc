// SPDX-License-Identifier: MIT
#include "RatingsFileIO.h"

#include "ratings_file.h"

#include <QFile>
#include <QSaveFile>

TFileReading ReadRatingsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString(), std::nullopt};
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString(), std::nullopt};
    tarvel::RatingsReading reading =
        tarvel::ReadRatingsText(std::string_view(contents.constData(), contents.size()));
    return {reading.ratings, {}, std::move(reading.error)};
}

// Unbuffered, so that a short write (a full disk, a size limit) shows at once: through a buffer
// Qt can take it for a whole one and commit a cut-off file over the old one.
std::optional<QString> WriteRatingsFile(const QString& path, const tarvel::RatingArray& ratings) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const std::string contents = tarvel::RatingsFileText(ratings);
    const auto size = static_cast<qint64>(contents.size());
    for (qint64 written = 0; written < size;) {
        const qint64 step = file.write(contents.data() + written, size - written);
        if (step <= 0)
            return file.errorString(); // the old file stays as it was: nothing is committed
        written += step;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
