// SPDX-License-Identifier: MIT
// What the window remembers between runs: the last eight ratings files under "Открыть недавний",
// newest first, and the folder last used; a recent file that has gone is reported and leaves the
// list. Nothing else outlives the window.

#include "file_contents.h"
#include "main_form_fixture.h"
#include "system_words.h"
#include "tarvel_version.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const Ratings Anna{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const QByteArray AnnaFile = "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n";

} // namespace

class RecentFilesTest : public QObject, private MainFormFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString path(const QString& name) const {
        return QFileInfo(folder->filePath(name)).absoluteFilePath();
    }

    QMenu* recentMenu() const { return form->findChild<QMenu*>("RecentMenu"); }

    // The recent files as the menu names them, numbered for the keyboard.
    QStringList recentItems() const {
        QStringList items;
        for (const QAction* item : recentMenu()->actions())
            items.append(item->text());
        return items;
    }

    static QString Item(int number, const QString& path) {
        return QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(path));
    }

    void open(const QString& name) {
        WriteAll(path(name), AnnaFile);
        dialogs.openFileName = path(name);
        form->findChild<QAction*>("ActionOpen")->trigger();
    }

    void saveAs(const QString& name) {
        dialogs.saveFileName = path(name);
        form->findChild<QAction*>("ActionSaveAs")->trigger();
    }

    void chooseRecent(int index) { recentMenu()->actions().at(index)->trigger(); }

    // The window closed and opened again on the same settings, as by the next run.
    void reopen() {
        closeWindow(Settings::Kept);
        openWindow();
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        openWindow();
    }

    void cleanup() {
        closeWindow();
        folder.reset();
    }

    void noRecentFileAtFirst() {
        QVERIFY(recentItems().isEmpty());
        QVERIFY(!recentMenu()->isEnabled());
    }

    void filesOpenedOrSavedComeFirstAndOnce() {
        open("anna.tarvel");
        open("boris.tarvel");
        sliders[9]->setValue(2);
        saveAs("vera.tarvel");
        open("anna.tarvel");
        QCOMPARE(recentItems(),
                 QStringList({Item(1, path("anna.tarvel")), Item(2, path("vera.tarvel")),
                              Item(3, path("boris.tarvel"))}));
        QVERIFY(recentMenu()->isEnabled());
    }

    void theLastEightAreKept() {
        for (int file = 1; file <= 9; ++file)
            open(QStringLiteral("%1.tarvel").arg(file));
        QStringList expected;
        for (int file = 9; file >= 2; --file)
            expected.append(Item(10 - file, path(QStringLiteral("%1.tarvel").arg(file))));
        QCOMPARE(recentItems(), expected);
    }

    void choosingARecentFileOpensIt() {
        open("anna.tarvel");
        click(btnReset);
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Discard;
        chooseRecent(0);
        QCOMPARE(dialogs.questions, QStringList{"anna.tarvel"});
        QCOMPARE(shownRatings(), Anna);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
        QVERIFY(dialogs.problems.isEmpty());
    }

    void aRecentFileThatHasGoneIsReportedAndLeavesTheList() {
        open("anna.tarvel");
        open("boris.tarvel");
        QVERIFY(QFile::remove(path("anna.tarvel")));
        chooseRecent(1);
        QCOMPARE(dialogs.problems.size(), 1);
        QVERIFY2(dialogs.problems[0].contains(QDir::toNativeSeparators(path("anna.tarvel"))),
                 qPrintable(dialogs.problems[0]));
        QVERIFY2(dialogs.problems[0].contains(MissingFileWords()), qPrintable(dialogs.problems[0]));
        QCOMPARE(recentItems(), QStringList{Item(1, path("boris.tarvel"))});
        reopen();
        QCOMPARE(recentItems(), QStringList{Item(1, path("boris.tarvel"))});
    }

    // A file still there keeps its place, whatever it holds now: it may be mended.
    void aRecentFileThatBreaksTheRulesIsReportedAndStays() {
        open("anna.tarvel");
        WriteAll(path("anna.tarvel"), "3|2|1\n");
        click(btnReset);
        chooseRecent(0);
        QCOMPARE(dialogs.problems.size(), 1);
        QCOMPARE(shownRatings(), Ratings{});
        QCOMPARE(recentItems(), QStringList{Item(1, path("anna.tarvel"))});
    }

    void theListAndTheLastFolderOutliveTheWindow() {
        QVERIFY(QDir(folder->path()).mkdir("other"));
        open("anna.tarvel");
        saveAs("other/boris.tarvel");
        reopen();
        QCOMPARE(recentItems(),
                 QStringList({Item(1, path("other/boris.tarvel")), Item(2, path("anna.tarvel"))}));
        dialogs.openFileName.clear();
        form->findChild<QAction*>("ActionOpen")->trigger();
        QCOMPARE(dialogs.openFolders, QStringList{path("other")});
        form->findChild<QAction*>("ActionSaveAs")->trigger(); // no file yet: the folder is proposed
        QCOMPARE(dialogs.saveProposals, QStringList{path("other")});
    }

    // Another run of the program wrote the list since: the menu shows it when "Файл" opens.
    void filesAnotherWindowOpenedShowWhenTheFileMenuOpens() {
        open("anna.tarvel");
        const QString written = QDir(settingsFolder->path()).filePath("written-elsewhere.ini");
        {
            QSettings elsewhere(written, QSettings::IniFormat);
            elsewhere.setValue("recentFiles",
                               QStringList({path("boris.tarvel"), path("anna.tarvel")}));
        }
        const QString ours = QSettings(QSettings::defaultFormat(), QSettings::UserScope,
                                       tarvel::ApplicationName, tarvel::ApplicationName)
                                 .fileName();
        QVERIFY(QFile::remove(ours));
        QVERIFY(QFile::copy(written, ours));

        auto* file = form->findChild<QMenu*>("MenuFile");
        file->popup(form->mapToGlobal(QPoint()));
        QCOMPARE(recentItems(),
                 QStringList({Item(1, path("boris.tarvel")), Item(2, path("anna.tarvel"))}));
        file->close();
    }

    // The window starts as it always has: the check boxes as designed, the sliders at 0, no file.
    void nothingElseOutlivesTheWindow() {
        open("anna.tarvel");
        cbAuto->setChecked(false);
        cbLight->setChecked(true);
        reopen();
        QVERIFY(cbAuto->isChecked());
        QVERIFY(!cbLight->isChecked());
        QCOMPARE(shownRatings(), Ratings{});
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        QCOMPARE(recentItems().size(), 1);
    }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
