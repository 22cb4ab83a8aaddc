// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

// The command line speaks English, as tarvel-estimate and the GNU tools do, whatever the
// window's language; its texts still go through the translation system.

namespace {

constexpr int Success = 0;
constexpr int OutputError = 1;
constexpr int UsageError = 2;

// Options that QGuiApplication and QApplication take themselves. The parser knows them only so as
// not to call them unknown; QApplication reads and removes them from the arguments later.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"reverse", false},           {"session", true},
    {"display", true},      {"geometry", true},           {"style", true},
    {"stylesheet", true},   {"widgetcount", false},       {"qmljsdebugger", true},
};

void AddQtOptions(QCommandLineParser& parser) {
    for (const QtOption& qtOption : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Writes the whole text and makes sure it arrived: output lost to a full disk or a closed pipe
// is an error, not a success.
bool Write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, bytes.size(), stream) == std::size_t(bytes.size()) &&
           std::fflush(stream) == 0;
}

int Print(const QString& text) {
    if (Write(stdout, text)) {
        return Success;
    }
    const int error = errno;
    Write(stderr, QCoreApplication::translate("CommandLine", "%1: write error: %2\n")
                      .arg(QCoreApplication::applicationName(),
                           QString::fromLocal8Bit(std::strerror(error))));
    return OutputError;
}

int ReportUsageError(const QString& problem) {
    const QString name = QCoreApplication::applicationName();
    Write(
        stderr,
        QCoreApplication::translate("CommandLine", "%1: %2\nTry '%1 --help'\n").arg(name, problem));
    return UsageError;
}

// What was wrong, told as GNU tools tell it. The parser names an option without its dashes.
QString UsageProblem(const QCommandLineParser& parser) {
    if (parser.unknownOptionNames().isEmpty()) {
        return parser.errorText();
    }
    const QString name = parser.unknownOptionNames().constFirst();
    const QString written = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(written);
}

// A rating text may begin with a minus sign, as "-4|0|...", which the parser would take for an
// option: the options end before it, as if "--" stood there.
QStringList EndingOptionsBeforeRatingText(QStringList arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--"))
            break;
        if (argument.size() > 1 && argument[0] == u'-' && argument[1] >= u'0' &&
            argument[1] <= u'9') {
            arguments.insert(i, QStringLiteral("--"));
            break;
        }
    }
    return arguments;
}

// A start that ends at once with the status.
CommandLine Ending(int exitStatus) {
    CommandLine commandLine;
    commandLine.exitStatus = exitStatus;
    return commandLine;
}

} // namespace

CommandLine ReadCommandLine(int& argc, char** argv) {
    // A core application decodes the arguments and names the program in the usage line; it needs
    // no display and is gone before QApplication starts.
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    QCommandLineParser parser;
    // Qt's own options are words after a single dash, such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Estimates a personality type from ratings of fifteen traits.\n"
                       "Qt's standard options, such as -platform, -style and -reverse, are "
                       "accepted as well."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Display this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("V"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Output version information and exit."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate(
            "CommandLine", "Show the window in LANGUAGE: ru or en (default: the system's)."),
        QStringLiteral("LANGUAGE"));
    const QCommandLineOption compare(
        QStringLiteral("compare"),
        QCoreApplication::translate("CommandLine",
                                    "Show the ratings FILEs and tables of raters given as the "
                                    "arguments side by side, in a window beside the main window."));
    parser.addOptions({help, version, language, compare});
    parser.addPositionalArgument(
        QStringLiteral("FILE|RATING-TEXT"),
        QCoreApplication::translate("CommandLine",
                                    "A ratings file (.tarvel) to open or, when it holds '|', a "
                                    "rating text such as 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0."),
        QStringLiteral("[FILE|RATING-TEXT]"));
    AddQtOptions(parser);

    if (!parser.parse(EndingOptionsBeforeRatingText(arguments))) {
        return Ending(ReportUsageError(UsageProblem(parser)));
    }
    if (parser.isSet(help)) {
        return Ending(Print(parser.helpText()));
    }
    if (parser.isSet(version)) {
        return Ending(Print(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                          QCoreApplication::applicationVersion())));
    }
    CommandLine commandLine;
    if (parser.isSet(compare)) {
        commandLine.compareFiles = parser.positionalArguments();
    } else if (std::variant<TStart, QString> start = ReadStart(parser.positionalArguments());
               const QString* message = std::get_if<QString>(&start)) {
        Write(stderr, *message + u'\n');
        return Ending(UsageError);
    } else {
        commandLine.start = std::get<TStart>(std::move(start));
        if (!commandLine.start.problem.isEmpty())
            Write(stderr, commandLine.start.problem + u'\n'); // the window opens all the same
    }
    if (parser.isSet(language)) {
        const QString name = parser.value(language);
        commandLine.language = LanguageNamed(name);
        if (!commandLine.language) {
            return Ending(ReportUsageError(
                QCoreApplication::translate("CommandLine", "unknown language '%1': use ru or en")
                    .arg(name)));
        }
    }
    return commandLine;
}
