// SPDX-License-Identifier: MIT
// `tarvel` started from a terminal with no display: --help, --version and usage errors answer at
// once, and Qt's own options still reach Qt.

#include "tarvel_version.h"

#include <QProcess>
#include <QTest>

namespace {

// The result of one run: exitStatus tells a normal exit from a crash or a kill, status is the exit
// code, and out and err hold both streams decoded as UTF-8.
struct Outcome {
    QProcess::ExitStatus exitStatus;
    int status;
    QString out;
    QString err;
};

// Runs the program as a terminal without a display would: no X or Wayland display and no platform
// chosen in the environment, so anything that needs the window fails instead of passing unseen.
Outcome RunTarvel(const QStringList& arguments, const QString& outputFile = {}) {
    // The child starts from a copy of this process's environment, so everything but the three
    // removed variables still reaches it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    // With a file given, standard output goes there instead of the pipe, and out comes back empty.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // The program is started at the path the TARVEL_PATH macro expands to, with the arguments
    // passed as they are.
    process.start(QStringLiteral(TARVEL_PATH), arguments);
    // After 30 seconds a hung program is killed and waited for, so the outcome is read from a
    // finished process; a killed process reports CrashExit, which fails each check that expects
    // NormalExit.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus(), process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The exact --version output, trailing newline included, built from the same version string the
// program uses.
QString VersionLine() {
    return QStringLiteral("tarvel %1\n").arg(QString::fromLatin1(tarvel::Version));
}

} // namespace

// Each check runs the program as a separate process and looks only at its exit status, its exit
// code and its two output streams.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void helpGoesToStandardOutput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("long option") << QStringList{"--help"};
        QTest::newRow("short option") << QStringList{"-h"};
        // -platform takes a value, so "xcb" must be consumed as that value and --help must still
        // be seen.
        QTest::newRow("after a Qt option") << QStringList{"-platform", "xcb", "--help"};
    }
    void helpGoesToStandardOutput() {
        QFETCH(QStringList, arguments);
        const Outcome outcome = RunTarvel(arguments);
        QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.err, QString());
        // Help must begin with "Usage: ", and its first line, taken by section up to the first
        // newline, must end with the synopsis of the positional argument.
        QVERIFY2(outcome.out.startsWith(QStringLiteral("Usage: ")), qPrintable(outcome.out));
        QVERIFY2(outcome.out.section(u'\n', 0, 0).endsWith(QStringLiteral("[FILE|RATING-TEXT]")),
                 qPrintable(outcome.out));
        for (const char* option :
             {"-h, --help", "-V, --version", "--language <LANGUAGE>", "--compare"})
            QVERIFY2(outcome.out.contains(QLatin1String(option)), option);
        // Qt's options are taken, not advertised one by one.
        QVERIFY(!outcome.out.contains(QStringLiteral("--platformpluginpath")));
    }

    void versionGoesToStandardOutput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("long option") << QStringList{"--version"};
        QTest::newRow("short option") << QStringList{"-V"};
        // A Qt option with a separate value, one with a joined "=" value and a flag with no value
        // all have to be skipped before --version is recognised.
        QTest::newRow("Qt options with values before it")
            << QStringList{"-platform", "offscreen", "-style=Fusion", "-reverse", "--version"};
        // "--platform" with two dashes is still Qt's option and takes "xcb" as its value.
        QTest::newRow("Qt option spelt with two dashes") << QStringList{"--platform", "xcb", "-V"};
    }
    void versionGoesToStandardOutput() {
        QFETCH(QStringList, arguments);
        const Outcome outcome = RunTarvel(arguments);
        QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.out, VersionLine());
        QCOMPARE(outcome.err, QString());
    }

    void usageErrorExitsWithTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown long option")
            << QStringList{"--bogus"} << QStringLiteral("unknown option '--bogus'");
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << QStringLiteral("unknown option '-x'");
        QTest::newRow("unknown option with a value")
            << QStringList{"--bogus=1"} << QStringLiteral("unknown option '--bogus'");
        // --version does not end argument parsing early: a later unknown option still produces the
        // usage error.
        QTest::newRow("unknown option is not hidden by --version")
            << QStringList{"--version", "--bogus"} << QStringLiteral("unknown option '--bogus'");
        // This message comes in its own wording, with a capital letter and a full stop, unlike the
        // lowercase "unknown option" texts.
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << QStringLiteral("Missing value after '-platform'.");
    }
    void usageErrorExitsWithTwo() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        const Outcome outcome = RunTarvel(arguments);
        QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, QString());
        // A usage error prints "tarvel: " and the problem, then a hint line, all on standard
        // error, with exit code 2 and nothing on standard output.
        QCOMPARE(outcome.err, QStringLiteral("tarvel: %1\nTry 'tarvel --help'\n").arg(problem));
    }

    // The start argument is read before any window: a bad rating text ends the program at once,
    // named as a text also when its first rating is negative.
    void ratingTextIsNotTakenForAnOption_data() {
        QTest::addColumn<QStringList>("arguments");
        // A leading "-4" could be read as a short option; each row expects the whole text to be
        // parsed as ratings and rejected at its second field, "x".
        QTest::newRow("negative first rating") << QStringList{"-4|x|0|0|0|0|0|0|0|0|0|0|0|0|0"};
        QTest::newRow("after a Qt option with its value")
            << QStringList{"-style", "Fusion", "-4|x|0|0|0|0|0|0|0|0|0|0|0|0|0"};
        QTest::newRow("after --") << QStringList{"--", "-4|x|0|0|0|0|0|0|0|0|0|0|0|0|0"};
        // With a positive first rating, the same error and wording show that the minus sign alone
        // does not change how the text is taken.
        QTest::newRow("positive first rating") << QStringList{"4|x|0|0|0|0|0|0|0|0|0|0|0|0|0"};
    }
    void ratingTextIsNotTakenForAnOption() {
        QFETCH(QStringList, arguments);
        const Outcome outcome = RunTarvel(arguments);
        QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.out, QString());
        // Unlike a usage error, a bad rating text gets no "Try 'tarvel --help'" line, though it
        // also exits with 2.
        QCOMPARE(outcome.err,
                 QStringLiteral("tarvel: argument 1: field 2 “x” is not a whole number\n"));
    }

    void lostOutputIsAnError_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("help") << QStringLiteral("--help");
        QTest::newRow("version") << QStringLiteral("--version");
    }
    void lostOutputIsAnError() {
        QFETCH(QString, option);
        // On Linux, every write to /dev/full fails with "No space left on device", so help or
        // version text cannot be delivered; the expected result is exit code 1 and that error on
        // standard error.
        const Outcome outcome = RunTarvel({option}, QStringLiteral("/dev/full"));
        QCOMPARE(outcome.exitStatus, QProcess::NormalExit);
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.err, QStringLiteral("tarvel: write error: No space left on device\n"));
    }

    // Qt takes -platform itself once the command line is read: asked for a platform that does not
    // exist, it is Qt that stops, naming it, not the command line.
    void qtOptionReachesQt() {
        const Outcome outcome = RunTarvel({"-platform", "nosuchplatform"});
        // Qt may abort rather than exit when no platform plugin loads, so either a crash or a
        // nonzero exit code is accepted.
        QVERIFY(outcome.exitStatus == QProcess::CrashExit || outcome.status != 0);
        QVERIFY2(outcome.err.contains(QStringLiteral("\"nosuchplatform\"")),
                 qPrintable(outcome.err));
        // The failure must come from Qt, not from the program's own usage error, which would carry
        // this hint line.
        QVERIFY2(!outcome.err.contains(QStringLiteral("Try 'tarvel --help'")),
                 qPrintable(outcome.err));
    }
};

// The checks only start processes, so the runner needs no GUI application object of its own.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
