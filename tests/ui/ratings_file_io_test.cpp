// SPDX-License-Identifier: MIT
// Ratings files on disk and the program's command line: what is read, what a failed write leaves
// behind, and how a bad rating text ends the start before any window opens.

#include "RatingsFileIO.h"
#include "StartArgument.h"
#include "file_contents.h"
#include "system_words.h"

#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using Ratings = tarvel::RatingArray;
Q_DECLARE_METATYPE(Ratings)

namespace {

const Ratings Anna{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const Ratings Boris{-4, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2};
const QByteArray AnnaFile = "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n";

#ifndef _WIN32
// Files larger than `bytes` cannot be written while it lives, as on a full disk.
class FileSizeLimit {
public:
    // Saves the current limit before lowering only the soft limit, so the destructor can put it
    // back; SIGXFSZ is ignored so that writing past the limit makes the write fail instead of
    // ending the test process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limit first and the earlier handler second.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif

} // namespace

class RatingsFileIoTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Every test uses the same temporary folder, which is made once for the class, so files
    // written by earlier tests may still be there.
    QString path(const QString& name) const { return folder.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void writtenRatingsReadBack() {
        // WriteRatingsFile gives std::nullopt on success and a reason text on failure.
        QCOMPARE(WriteRatingsFile(path("round.tarvel"), Boris), std::nullopt);
        const TFileReading reading = ReadRatingsFile(path("round.tarvel"));
        QCOMPARE(reading.ratings, std::optional(Boris));
        // The file holds the 15 ratings separated by "|" and ended by a newline, with signs kept
        // as written.
        QCOMPARE(ReadAll(path("round.tarvel")), QByteArray("-4|0|0|4|0|0|0|0|0|0|0|0|0|0|-2\n"));
    }

    void aFailedWriteLeavesTheOldFileWhole() {
#ifdef _WIN32
        QSKIP(
            "Windows limits no file's size for a process, and a full disk takes an administrator");
#else
        WriteAll(path("anna.tarvel"), AnnaFile);
        std::optional<QString> reason;
        {
            // A four-byte limit is far below Boris's 33-byte text, so the write cannot finish
            // while the limit holds; the scope ends before the file is checked so that reading
            // runs without the limit.
            const FileSizeLimit full(4);
            reason = WriteRatingsFile(path("anna.tarvel"), Boris);
        }
        QVERIFY(reason);
        // The reason has to carry the system's words for an oversized file, not only a bare
        // failure.
        QVERIFY2(reason->contains("File too large"), qPrintable(*reason));
        QCOMPARE(ReadAll(path("anna.tarvel")), AnnaFile);
        // Only the original name matches, so a failed write leaves no partly written file beside
        // it under a longer name.
        QCOMPARE(QDir(folder.path()).entryList({"anna.tarvel*"}, QDir::Files),
                 QStringList{"anna.tarvel"});
#endif
    }

    void aWriteIntoAMissingFolderSaysWhy() {
        const std::optional<QString> reason = WriteRatingsFile(path("missing/x.tarvel"), Anna);
        QVERIFY(reason);
        QVERIFY2(reason->contains(MissingFolderWords()), qPrintable(*reason));
    }

    // Every row is expected to start the program; a missing or bad file gives no ratings and
    // carries its message in problem instead.
    void theStartArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("hasRatings");
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("problem");
        QTest::newRow("nothing") << QStringList() << false << Ratings{} << QString() << QString();
        QTest::newRow("rating text") << QStringList{"-4|0|0|4|0|0|0|0|0|0|0|0|0|0|-2"} << true
                                     << Boris << QString() << QString();
        QTest::newRow("ratings file")
            << QStringList{"anna.tarvel"} << true << Anna << "anna.tarvel" << QString();
        // The window opens all the same and says it again.
        QTest::newRow("missing file")
            << QStringList{"gone.tarvel"} << false << Ratings{} << "gone.tarvel"
            << "tarvel: gone.tarvel: " + MissingFileWords();
        QTest::newRow("bad file")
            << QStringList{"bad.tarvel"} << false << Ratings{} << "bad.tarvel"
            << "tarvel: bad.tarvel: line 1: the number of fields is 3, not 15";
    }
    void theStartArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, hasRatings);
        QFETCH(Ratings, ratings);
        QFETCH(QString, filePath);
        QFETCH(QString, problem);
        // The files are written again for each row, because the test function runs once per data
        // row.
        WriteAll(path("anna.tarvel"), AnnaFile);
        WriteAll(path("bad.tarvel"), "3|2|1\n");
        // Relative names in the arguments are resolved against the temporary folder.
        QVERIFY(QDir::setCurrent(folder.path()));
        const std::variant<TStart, QString> start = ReadStart(arguments);
        // Even the missing and bad file rows give a TStart, unlike the bad rating texts further
        // down.
        QVERIFY(std::holds_alternative<TStart>(start));
        const TStart& taken = std::get<TStart>(start);
        QCOMPARE(taken.ratings.has_value(), hasRatings);
        if (hasRatings)
            QCOMPARE(*taken.ratings, ratings);
        QCOMPARE(taken.filePath, filePath);
        QCOMPARE(taken.problem, problem);
    }

    void aBadRatingTextEndsTheProgramBeforeAnyWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad field") << QStringList{"3|2|x|0|0|0|0|0|0|0|0|0|0|0|0"}
                                   << "tarvel: argument 1: field 3 “x” is not a whole number";
        QTest::newRow("too few fields")
            << QStringList{"3|2"} << "tarvel: argument 1: the number of fields is 2, not 15";
        // Two arguments are refused however valid each one is, and the message names the second
        // argument as the fault.
        QTest::newRow("two arguments")
            << QStringList{"anna.tarvel", "anna.tarvel"}
            << "tarvel: argument 2: one ratings file or rating text is taken, not more";
    }
    void aBadRatingTextEndsTheProgramBeforeAnyWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        WriteAll(path("anna.tarvel"), AnnaFile);
        QProcess program;
        program.setWorkingDirectory(folder.path());
        // The real program built for the tests is started with the row's arguments in the
        // temporary folder.
        program.start(TARVEL_PATH, arguments);
        // A window would keep the program running; a bad start ends it at once.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // A refused start is a normal exit with code 2 and nothing on standard output.
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
        // The message has to be one whole line of standard error; other lines may come before or
        // after it.
        const QStringList errors = QString::fromUtf8(program.readAllStandardError()).split('\n');
        QVERIFY2(errors.contains(message), qPrintable(errors.join('\n')));
    }
};

QTEST_MAIN(RatingsFileIoTest)
#include "ratings_file_io_test.moc"
