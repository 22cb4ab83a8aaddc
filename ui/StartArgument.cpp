// SPDX-License-Identifier: MIT
#include "StartArgument.h"

#include "RatingsFileIO.h"
#include "rating_error_wording.h"
#include "ratings_file.h"
#include "tarvel_version.h"

#include <QCoreApplication>

namespace {

// Joins the program's name, the source and the reason with ": ", the form standard error shows.
QString Message(const QString& source, const QString& reason) {
    return QStringLiteral("%1: %2: %3").arg(QLatin1String(tarvel::ApplicationName), source, reason);
}

// The command line speaks English, as tarvel-estimate does; its texts still go through the
// translation system.
QString ArgumentName(int number) {
    // number counts the positional arguments from 1.
    return QCoreApplication::translate("CommandLine", "argument %1").arg(number);
}

QString CommandLineWording(const tarvel::RatingError& error) {
    // English whatever the window's language, to match the rest of the command line.
    return QString::fromStdString(
        tarvel::WordRatingError(error, tarvel::WordingIn(tarvel::Language::English)));
}

} // namespace

// An argument with the rating delimiter is a rating text; any other names a file.
std::variant<TStart, QString> ReadStart(const QStringList& arguments) {
    if (arguments.isEmpty())
        return TStart{};
    // The message names the second argument, the first one too many.
    if (arguments.size() > 1)
        return Message(ArgumentName(2),
                       QCoreApplication::translate(
                           "CommandLine", "one ratings file or rating text is taken, not more"));
    const QString& argument = arguments.constFirst();
    // Any argument holding the delimiter is read as a rating text, even a path that contains one.
    if (argument.contains(QLatin1Char(tarvel::RatingDelimiter))) {
        const QByteArray utf8 = argument.toUtf8();
        const tarvel::RatingsReading reading =
            tarvel::ReadRatingText(std::string_view(utf8.constData(), utf8.size()));
        // A bad rating text ends the program, while a file that cannot be taken still starts it,
        // with its path and problem kept for the window.
        if (!reading.ratings)
            return Message(ArgumentName(1), CommandLineWording(*reading.error));
        return TStart{reading.ratings, {}, {}};
    }
    const TFileReading reading = ReadRatingsFile(argument);
    if (!reading.ratings)
        return TStart{std::nullopt, argument,
                      Message(argument, reading.ratingError
                                            ? CommandLineWording(*reading.ratingError)
                                            : reading.systemReason)};
    return TStart{reading.ratings, argument, {}};
}
