// SPDX-License-Identifier: MIT
// The table of byte-order marks and invisible characters that every reader shares, through the
// window: a file opened, a text pasted and the rating text on the command line, each taken or
// refused in the words tarvel-estimate uses.

#include "Language.h"
#include "StartArgument.h"
#include "file_contents.h"
#include "main_form_fixture.h"
#include "reader_cases.h"

#include <QApplication>
#include <QClipboard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

const Ratings Taken{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The row as a text that holds every character of it: QString::fromUtf8 would drop a byte-order
// mark at the start, as the Windows clipboard, which holds UTF-16, does not.
QString AsText(const QByteArray& input) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(input);
}

} // namespace

class ReaderCasesTest : public QObject, private MainFormFixture {
    Q_OBJECT

    QTemporaryDir folder;

    static void addCaseRows() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("fault");
        for (const reader_cases::ReaderCase& c : reader_cases::ReadCases(TARVEL_READER_CASES))
            QTest::newRow(c.name.c_str())
                << QByteArray::fromStdString(c.input) << QString::fromStdString(c.fault);
    }

    // The ratings are taken when the row has no fault; otherwise nothing changes and the one
    // message holds the fault as tarvel-estimate words it.
    void checkTakenOrRefused(const QString& fault, const QString& words) {
        if (fault.isEmpty()) {
            QCOMPARE(shownRatings(), Taken);
            QCOMPARE(dialogs.problems, QStringList{});
            return;
        }
        QCOMPARE(shownRatings(), Ratings{});
        QCOMPARE(dialogs.problems.size(), 1);
        QVERIFY2(dialogs.problems[0].contains(words), qPrintable(dialogs.problems[0]));
    }

private slots:
    // The English window, whose words tarvel-estimate prints.
    void initTestCase() { InstallTranslations(*QCoreApplication::instance(), Language::English); }
    void cleanupTestCase() {
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void anOpenedFile_data() { addCaseRows(); }
    void anOpenedFile() {
        QFETCH(QByteArray, input);
        QFETCH(QString, fault);
        const QString file = folder.filePath("case.tarvel");
        WriteAll(file, input + "\r\n");
        dialogs.openFileName = file;
        press(QKeySequence::Open);
        checkTakenOrRefused(fault, "line 1: " + fault + ".\n");
    }

    void aPastedText_data() { addCaseRows(); }
    void aPastedText() {
        QFETCH(QByteArray, input);
        QFETCH(QString, fault);
        QApplication::clipboard()->setText(AsText(input));
        press(QKeySequence::Paste);
        checkTakenOrRefused(fault, ":\n" + fault + ".\n");
    }

    void theCommandLinesRatingText_data() { addCaseRows(); }
    void theCommandLinesRatingText() {
        QFETCH(QByteArray, input);
        QFETCH(QString, fault);
        const std::variant<TStart, QString> start = ReadStart({AsText(input)});
        if (fault.isEmpty()) {
            QVERIFY(std::holds_alternative<TStart>(start));
            QCOMPARE(std::get<TStart>(start).ratings, std::optional(tarvel::RatingArray(Taken)));
        } else {
            QVERIFY(std::holds_alternative<QString>(start));
            QCOMPARE(std::get<QString>(start), "tarvel: argument 1: " + fault);
        }
    }
};

QTEST_MAIN(ReaderCasesTest)
#include "reader_cases_test.moc"
