// SPDX-License-Identifier: MIT
#include "RaterFiles.h"

#include "RatingErrorText.h"
#include "table_names.h"

#include "ratings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char Context[] = "RaterFiles";

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

QString Problem(const QString& path, const QString& reason) {
    return Translated(QT_TRANSLATE_NOOP("RaterFiles", "«%1»: %2"))
        .arg(QDir::toNativeSeparators(path), reason);
}

QString RowOf(const tarvel::RaterRowFault& fault) {
    if (fault.shownName.empty())
        return Translated(QT_TRANSLATE_NOOP("RaterFiles", "строка %1")).arg(fault.row);
    return Translated(QT_TRANSLATE_NOOP("RaterFiles", "строка %1 (%2)"))
        .arg(fault.row)
        .arg(QString::fromStdString(fault.shownName));
}

void AddTable(const QString& path, std::string_view contents, TRaterFileReading& reading) {
    const tarvel::RaterTable table = tarvel::ReadRaterTable(contents);
    if (table.fault) {
        reading.problems.append(Problem(path, RaterTableFaultText(*table.fault)));
        return;
    }
    for (const tarvel::RaterRowFault& fault : table.rowFaults)
        reading.problems.append(Problem(path, RaterRowFaultText(fault)));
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
    if (file.error() != QFileDevice::NoError) {
        reading.problems.append(Problem(path, file.errorString()));
        return reading;
    }
    const std::string_view text(contents.constData(), static_cast<std::size_t>(contents.size()));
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
    reading.raters.push_back(
        {info.completeBaseName(), info.absoluteFilePath(), 0, *ratings.ratings});
    return reading;
}

QString RaterRowFaultText(const tarvel::RaterRowFault& fault) {
    using Kind = tarvel::RaterRowFaultKind;
    switch (fault.kind) {
    case Kind::NotARating:
    case Kind::OutOfRange:
        return Translated(
                   QT_TRANSLATE_NOOP("RaterFiles", "%1: столбец %2 «%3» — не оценка от −4 до 4"))
            .arg(RowOf(fault))
            .arg(fault.column)
            .arg(QString::fromStdString(fault.shownCell));
    case Kind::WrongCellCount:
        return Translated(QT_TRANSLATE_NOOP("RaterFiles", "%1: ячеек %2, а в заголовке %3"))
            .arg(RowOf(fault))
            .arg(fault.cellCount)
            .arg(fault.headerCellCount);
    case Kind::NoName:
        return Translated(QT_TRANSLATE_NOOP("RaterFiles", "%1: нет имени")).arg(RowOf(fault));
    case Kind::UnclosedQuote:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("RaterFiles", "%1: кавычка не закрыта")).arg(RowOf(fault));
}

QString RaterTableFaultText(const tarvel::RaterTableFault& fault) {
    using Kind = tarvel::RaterTableFaultKind;
    const QString trait = QString::fromUtf8(tarvel::TraitCodes[fault.trait]);
    switch (fault.kind) {
    case Kind::NotTextFile:
        return Translated(QT_TRANSLATE_NOOP("RaterFiles", "это не текстовый файл"));
    case Kind::NoHeader:
        return Translated(QT_TRANSLATE_NOOP("RaterFiles", "нет строки заголовка"));
    case Kind::NoNameColumn:
        return Translated(QT_TRANSLATE_NOOP("RaterFiles", "нет столбца с именами"));
    case Kind::ColumnCount:
        return Translated(QT_TRANSLATE_NOOP(
                              "RaterFiles",
                              "столбцов %1, а не имя и 15 оценок, и ни один не назван по признаку"))
            .arg(fault.columnCount);
    case Kind::MissingTrait:
        return Translated(QT_TRANSLATE_NOOP("RaterFiles", "нет столбца признака %1")).arg(trait);
    case Kind::TraitTwice:
        break;
    }
    return Translated(QT_TRANSLATE_NOOP("RaterFiles", "два столбца признака %1")).arg(trait);
}
