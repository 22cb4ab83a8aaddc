// SPDX-License-Identifier: MIT
#include "RaterFiles.h"

#include "Language.h"
#include "RatingErrorText.h"
#include "rater_fault_wording.h"
#include "ratings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char Context[] = "RaterFiles";

// The texts are marked with QT_TRANSLATE_NOOP under the same context, so they are extracted for
// translation but only translated here, at run time.
QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// The path is shown with the platform's separators, for example backslashes on Windows.
QString Problem(const QString& path, const QString& reason) {
    return Translated(QT_TRANSLATE_NOOP("RaterFiles", "«%1»: %2"))
        .arg(QDir::toNativeSeparators(path), reason);
}

void AddTable(const QString& path, std::string_view contents, TRaterFileReading& reading) {
    const tarvel::RaterTable table = tarvel::ReadRaterTable(contents);
    const tarvel::Language language = TranslatedLanguage();
    // A fault of the whole table yields one problem and no raters from that file.
    if (table.fault) {
        reading.problems.append(Problem(
            path, QString::fromStdString(tarvel::WordRaterTableFault(*table.fault, language))));
        return;
    }
    // Faulty rows are reported one by one, while the rows that could be read still become raters.
    for (const tarvel::RaterRowFault& fault : table.rowFaults)
        reading.problems.append(
            Problem(path, QString::fromStdString(tarvel::WordRaterRowFault(fault, language))));
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    for (const tarvel::Rater& rater : table.raters)
        reading.raters.push_back(
            {QString::fromStdString(rater.name), fullPath, rater.row, rater.ratings});
}

} // namespace

TRaterFileReading ReadRaterFile(const QString& path) {
    TRaterFileReading reading;
    QFile file(path);
    QByteArray contents;
    if (file.open(QIODevice::ReadOnly))
        contents = file.readAll();
    // One check covers both a failed open, where contents stays empty, and a failed read. An empty
    // file that opens without error goes on to be parsed.
    if (file.error() != QFileDevice::NoError) {
        reading.problems.append(Problem(path, file.errorString()));
        return reading;
    }
    const std::string_view text(contents.constData(), static_cast<std::size_t>(contents.size()));
    // A table of raters is recognised first; anything else is read as a single ratings file.
    if (tarvel::IsRaterTable(text)) {
        AddTable(path, text, reading);
        return reading;
    }
    const tarvel::RatingsReading ratings = tarvel::ReadRatingsText(text);
    if (!ratings.ratings) {
        reading.problems.append(Problem(path, RatingFaultText(*ratings.error)));
        return reading;
    }
    const QFileInfo info(path);
    // A ratings file is one rater with row 0, named after the file without its extensions:
    // "a.b.tarvel" gives "a.b".
    reading.raters.push_back(
        {info.completeBaseName(), info.absoluteFilePath(), 0, *ratings.ratings});
    return reading;
}
