// SPDX-License-Identifier: MIT
#include "RatingsFileIO.h"

#include "ratings_file.h"

#include <QFile>
#include <QSaveFile>

TFileReading ReadRatingsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString()};
    tarvel::RatingsReading reading =
        tarvel::ReadRatingsText(std::string_view(contents.constData(), contents.size()));
    return {reading.ratings, QString::fromStdString(reading.error)};
}

std::optional<QString> WriteRatingsFile(const QString& path, const tarvel::RatingArray& ratings) {
    QSaveFile file(path);
    const std::string contents = tarvel::RatingsFileText(ratings);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(contents.data(), static_cast<qint64>(contents.size())) !=
            static_cast<qint64>(contents.size()) ||
        !file.commit())
        return file.errorString();
    return std::nullopt;
}
