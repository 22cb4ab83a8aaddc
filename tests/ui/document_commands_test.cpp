// SPDX-License-Identifier: MIT
// Keeping and sharing a rating in the window: the context menu and its shortcuts, opening and
// saving ratings files, the file handed over at start, the title, copy and paste, drops, and the
// question before closing or opening loses ratings.

#include "RecentFiles.h"
#include "drops.h"
#include "file_contents.h"
#include "main_form_fixture.h"
#include "system_words.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {

// Drives the main window's document commands through MainFormFixture and checks what each leaves
// behind: the sliders' ratings, the window title, the result rows, the count of calculations, the
// files on disk and the clipboard. Dialogs are answered through the fixture's `dialogs` member. A
// test sets openFileName, saveFileName or saveAnswer before the key press or click, then compares
// the questions, problems, saveProposals and openFolders it gathered. Each test starts in init
// with a fresh temporary folder and an active window, and ends in cleanup. The two rating sets
// below and their texts are the known inputs that files and clipboard text are compared with.
const Ratings Anna{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Boris holds negative fields and a 4, so signed values are written and read back. He differs from
// Anna, so a switch between the two shows in the sliders.
const Ratings Boris{-4, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2};
// The texts are these ratings' fields in slider order, joined by «|». Files are written from them
// with a trailing newline, and saved files are compared with that newline added.
const QString AnnaText = QStringLiteral("3|2|1|0|0|0|0|0|0|0|0|0|0|0|0");
// What the window saves for Boris's ratings, compared byte for byte after a save.
const QString BorisText = QStringLiteral("-4|0|0|4|0|0|0|0|0|0|0|0|0|0|-2");
// Boris with trait 7 moved one step right, as the tests edit him.
const QString BorisEditedText = QStringLiteral("-4|0|0|4|0|0|0|1|0|0|0|0|0|0|-2");
// What every message about a text that is no rating text ends with.
const QString RatingTextForm =
    QStringLiteral("Текст оценок — пятнадцать целых чисел от −4 до 4 через «|», например "
                   "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.");

// The ways a file's ratings come into the window from the window itself.
enum class OpenWay { Dialog, Recent, Drop };

} // namespace

// Registers OpenWay with Qt's meta-type system so a QTest data column and QFETCH can carry it.
Q_DECLARE_METATYPE(OpenWay)

class DocumentCommandsTest : public QObject, private MainFormFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    // Every file the tests touch lives in this test's temporary folder, so init must have created
    // it before any call.
    QString path(const QString& name) const { return folder->filePath(name); }

    // Opens a file through the open dialog, answered with `file`.
    void openThroughDialog(const QString& file) {
        // The name is set before the key press because the dialog is answered during it. An empty
        // name stands for a cancelled dialog, as cancellingTheOpenDialogChangesNothing uses it.
        dialogs.openFileName = file;
        press(QKeySequence::Open);
    }

    // A file holding `text` that the window has opened.
    void openWritten(const QString& name, const QString& text) {
        // The trailing newline matches what a save writes, so later ReadAll comparisons see the
        // same bytes.
        WriteAll(path(name), text.toUtf8() + '\n');
        openThroughDialog(path(name));
        // Cleared after the open, so a later count holds only what the test does next and not the
        // sliders the open moved.
        calculations->clear();
    }

    // A right click as the platform reports it: a context menu event on the widget under the
    // mouse, which the widget may pass on to its parents.
    void rightClick(QWidget* widget, const QPoint& position) {
        // The position is in widget coordinates and the global one is derived from it, because a
        // real mouse event carries both.
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
        // Sent directly, so the event is handled before the call returns and the caller can check
        // the menu at once.
        QApplication::sendEvent(widget, &event);
    }

    // The menu belongs to the window's DocumentCommands. Tests read its actions and its visibility
    // through it.
    QMenu* documentMenu() const { return form->DocumentCommands().Menu(); }

    // Both return whether the window accepted the drop. A refused text gives false, while a
    // refused file still gives true, as the drop tests expect.
    bool drop(QMimeData& data) { return Drop(*form, data); }
    bool dropFile(const QString& file) { return DropFiles(*form, {file}); }

    // The ratings that another file's would replace: Boris's, edited since his file was opened,
    // or never saved in any file. Returns the name the save question gives.
    QString leaveUnsaved(bool fromFile) {
        // With no file, Boris's ratings are set directly. The empty name is what the question
        // records when no file is open.
        if (!fromFile) {
            setSliders(Boris);
            return QString();
        }
        // With a file, Boris is opened from disk and then edited, because ratings equal to the
        // file's would raise no question.
        openWritten("boris.tarvel", BorisText);
        // One Right key moves trait 7 from 0 to 1, which gives BorisEditedText.
        // theAnswerBeforeAnOpen compares a saved file with that text.
        QTest::keyClick(sliders[7], Qt::Key_Right);
        return QStringLiteral("boris.tarvel");
    }

    // Anna's file taken into the window, as a user may take it.
    void openAnna(OpenWay way) {
        // The three ways should lead to the same open, so the question and its outcome are checked
        // for each.
        switch (way) {
        case OpenWay::Dialog:
            openThroughDialog(path("anna.tarvel"));
            break;
        case OpenWay::Recent:
            // The test relies on Anna's absolute path, just added, becoming the first action of
            // the refilled recent menu.
            TRecentFiles().Add(QFileInfo(path("anna.tarvel")).absoluteFilePath());
            form->DocumentCommands().FillRecentMenu();
            form->DocumentCommands().MenuActions().recent->actions().constFirst()->trigger();
            break;
        case OpenWay::Drop:
            // A failing QVERIFY returns only from this helper. The calling test goes on and fails
            // at its later comparisons.
            QVERIFY(dropFile(path("anna.tarvel")));
            break;
        }
    }

private slots:
    void init() {
        // A fresh folder for each test keeps the files of one data row out of the next.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        openWindow();
        // The window is activated and waited on so that shortcuts and key presses sent to its
        // widgets reach it.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() {
        // Hidden first because many tests leave the menu shown after checking it.
        documentMenu()->hide();
        closeWindow();
        // Resetting removes the temporary folder with every file the test wrote.
        folder.reset();
    }

    void menuShowsTheCommandsWithTheirShortcuts() {
        QStringList items;
        // Separators are skipped. Each item is its text, a space and its shortcut in portable
        // form, so an action without a shortcut ends in a bare space, as the last expected item
        // shows.
        for (const QAction* action : documentMenu()->actions())
            if (!action->isSeparator())
                items.append(action->text() + QStringLiteral(" ") +
                             action->shortcut().toString(QKeySequence::PortableText));
        QCOMPARE(items, QStringList({"&Открыть… Ctrl+O", "&Сохранить Ctrl+S",
                                     "Сохранить &как… Ctrl+Shift+S", "&Копировать Ctrl+C",
                                     "&Вставить Ctrl+V", "С&равнить оценки… "}));
    }

    // Rows name widgets across the window by object name: panels, a pole label, a button, a slider
    // and the list. A right click on any of them must open the document menu.
    void rightClickAnywhereOpensTheMenu_data() {
        QTest::addColumn<QString>("widget");
        QTest::newRow("status panel") << "Panel3";
        QTest::newRow("about panel") << "Panel2";
        QTest::newRow("pole label") << "LeftPole4";
        QTest::newRow("button") << "BtnReset";
        QTest::newRow("slider") << "Slider4";
        QTest::newRow("result list") << "ListView";
    }
    void rightClickAnywhereOpensTheMenu() {
        QFETCH(QString, widget);
        QWidget* target = form->findChild<QWidget*>(widget);
        QVERIFY(target);
        // A scroll area's clicks arrive on its viewport, so the event is sent there, as a real
        // click's would be.
        if (auto* view = qobject_cast<QAbstractScrollArea*>(target))
            target = view->viewport();
        // For the slider row the value before the click is noted, to show the right click does not
        // move it. Every other row expects slider 4 to still be at 0.
        const int position = target->objectName().startsWith("Slider") ? sliders[4]->value() : 0;
        rightClick(target, target->rect().center());
        QVERIFY(documentMenu()->isVisible());
        QCOMPARE(sliders[4]->value(), position);
    }

    void theResultListsMenuCopiesTheResult() {
        // The copied text must start with Anna's rating text and then the first result row, with
        // «: » turned into a tab.
        setSliders(Anna);
        rightClick(listView->viewport(), listView->viewport()->rect().center());
        QVERIFY(documentMenu()->isVisible());
        QAction* copy = form->findChild<QAction*>("ActionCopy");
        QVERIFY(documentMenu()->actions().contains(copy));
        copy->trigger();
        QVERIFY2(QApplication::clipboard()->text().startsWith(AnnaText + '\n' +
                                                              shownRows()[0].replace(": ", "\t")),
                 qPrintable(QApplication::clipboard()->text()));
    }

    void keyboardOpensTheMenuWhereverTheFocusIs_data() {
        QTest::addColumn<bool>("menuKey");
        QTest::newRow("Shift+F10") << false;
        QTest::newRow("Menu key") << true;
    }
    void keyboardOpensTheMenuWhereverTheFocusIs() {
        QFETCH(bool, menuKey);
        sliders[2]->setFocus();
        if (menuKey) { // the platform turns the key into a keyboard context menu event
            const QPoint centre = sliders[2]->rect().center();
            // A keyboard context menu event, as the platform makes one, is sent straight to the
            // focused slider.
            QContextMenuEvent event(QContextMenuEvent::Keyboard, centre,
                                    sliders[2]->mapToGlobal(centre));
            QApplication::sendEvent(sliders[2], &event);
        } else {
            // Shift+F10 goes through the key handling instead, so both ways are covered.
            QTest::keyClick(sliders[2], Qt::Key_F10, Qt::ShiftModifier);
        }
        QVERIFY(documentMenu()->isVisible());
        // Slider 2 stays at 0: neither key moves it.
        QCOMPARE(sliders[2]->value(), 0);
    }

    void screenReadersHearTheMenuAndItsCommands() {
        // The menu is popped up so that its accessible interface has children to query. The
        // position only needs to lie on the window.
        documentMenu()->popup(form->mapToGlobal(QPoint(10, 10)));
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(documentMenu());
        QVERIFY(menu);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Команды"));
        QStringList names;
        for (int child = 0; child < menu->childCount(); ++child)
            names.append(menu->child(child)->text(QAccessible::Name));
        // Only two names are checked, so other items in the menu do not affect the result.
        QVERIFY2(names.contains("Открыть…") && names.contains("Вставить"),
                 qPrintable(names.join('|')));
    }

    void theCommandLineStart_data() {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("title");
        QTest::newRow("ratings file") << true << "Тарвель — anna.tarvel";
        QTest::newRow("rating text") << false << "Тарвель";
    }
    void theCommandLineStart() {
        QFETCH(bool, fromFile);
        QFETCH(QString, title);
        WriteAll(path("anna.tarvel"), AnnaText.toUtf8() + '\n');
        // Start gets either a file path with no ratings, or ratings with no path, the two kinds of
        // TStart built here.
        form->DocumentCommands().Start(fromFile ? TStart{std::nullopt, path("anna.tarvel")}
                                                : TStart{Anna, QString()});
        QCOMPARE(shownRatings(), Anna);
        // The expected count comes from MovedSliders between empty ratings and Anna's.
        QCOMPARE(calculations->count(), MovedSliders({}, Anna));
        QCOMPARE(form->windowTitle(), title);
        QVERIFY(dialogs.problems.isEmpty());
        setSliders(Boris);
        click(btnExit); // neither a file's changes nor ratings never saved go without a word
        // The question names the file. With no file, the recorded name is empty.
        QCOMPARE(dialogs.questions, QStringList{fromFile ? "anna.tarvel" : ""});
    }

    // As a double click in a file manager hands one over: the window opens all the same, with
    // its ratings at 0 and no file, and says what is wrong.
    void aStartFileThatCannotBeTakenIsReportedInTheWindow_data() {
        QTest::addColumn<QByteArray>("contents"); // null: no file at all
        QTest::addColumn<QString>("reason");
        // MissingFileWords gives the reason text expected for a path with no file behind it.
        QTest::newRow("missing") << QByteArray() << MissingFileWords();
        QTest::newRow("not a rating")
            << QByteArray("3|2|1\n") << "строка 1: полей: 3, а нужно 15.\n" + RatingTextForm;
        QTest::newRow("empty") << QByteArray("") << "текста оценок нет.\n" + RatingTextForm;
    }
    void aStartFileThatCannotBeTakenIsReportedInTheWindow() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        // A null QByteArray leaves no file at all, while the empty but non-null one of the «empty»
        // row writes a file of zero bytes.
        if (!contents.isNull())
            WriteAll(path("bad.tarvel"), contents);
        form->DocumentCommands().Start(TStart{std::nullopt, path("bad.tarvel")});
        QCOMPARE(shownRatings(), Ratings{});
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        // The whole message is compared: the path with native separators inside «», a colon, a
        // line break and then the reason.
        QCOMPARE(dialogs.problems,
                 QStringList{"Не удалось открыть файл «" +
                             QDir::toNativeSeparators(path("bad.tarvel")) + "»:\n" + reason});
        click(btnExit); // nothing to lose
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(!form->isVisible());
    }

    void openingSetsTheSlidersAsAPresetDoes() {
        // Light mode is set before the open, so the checks below show that the open leaves both
        // check boxes on.
        cbLight->setChecked(true);
        WriteAll(path("anna.tarvel"), AnnaText.toUtf8() + '\n');
        calculations->clear();
        openThroughDialog(path("anna.tarvel"));
        QCOMPARE(shownRatings(), Anna);
        QCOMPARE(calculations->count(), MovedSliders({}, Anna));
        // Trait 0 at 3 makes its right pole bold and puts the slider's selection end at 3.
        QVERIFY(rightPoles[0]->font().bold());
        QCOMPARE(sliders[0]->SelEnd(), 3);
        QVERIFY(cbAuto->isChecked());
        QVERIFY(cbLight->isChecked());
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
        QVERIFY(dialogs.problems.isEmpty());
    }

    void openingWithManualCalculationLeavesTheListStale() {
        // With automatic calculation off, an open moves the sliders but leaves the list as it was
        // until Calculate is clicked.
        cbAuto->setChecked(false);
        const QStringList before = shownRows();
        calculations->clear();
        // No trailing newline here: a file whose last line lacks one is read the same.
        WriteAll(path("anna.tarvel"), AnnaText.toUtf8());
        openThroughDialog(path("anna.tarvel"));
        QCOMPARE(shownRatings(), Anna);
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(shownRows(), before);
        QVERIFY(!cbAuto->isChecked());
        click(btnCalc);
        QVERIFY(shownRows() != before);
    }

    void aFileThatBreaksTheRulesChangesNothing_data() {
        QTest::addColumn<QByteArray>("contents"); // empty name: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("field out of range")
            << QByteArray("\n3|2|9|0|0|0|0|0|0|0|0|0|0|0|0\n")
            << "строка 2: поле 3 «9» — не оценка от −4 до 4.\n" + RatingTextForm;
        QTest::newRow("two rating texts")
            << (AnnaText + "\n" + AnnaText + "\n").toUtf8()
            << "строка 2: второй текст оценок, а в файле он должен быть один.\n" + RatingTextForm;
        QTest::newRow("empty") << QByteArray("") << "текста оценок нет.\n" + RatingTextForm;
        // The explicit length of 16 keeps the embedded zero bytes, which a plain C string would
        // cut off.
        QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                  << "это не текстовый файл.\n" + RatingTextForm;
        QTest::newRow("missing") << QByteArray() << MissingFileWords();
    }
    void aFileThatBreaksTheRulesChangesNothing() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        // Boris is set first, so a window left unchanged can be told apart from one that was
        // reset.
        setSliders(Boris);
        const QStringList rows = shownRows();
        if (!contents.isNull())
            WriteAll(path("bad.tarvel"), contents);
        openThroughDialog(path("bad.tarvel"));
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(shownRows(), rows);
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        QCOMPARE(dialogs.problems.size(), 1);
        // Only containment is checked, since the message also carries its own framing around the
        // path and the reason.
        QVERIFY2(dialogs.problems[0].contains(QDir::toNativeSeparators(path("bad.tarvel"))),
                 qPrintable(dialogs.problems[0]));
        QVERIFY2(dialogs.problems[0].contains(reason), qPrintable(dialogs.problems[0]));
    }

    void cancellingTheOpenDialogChangesNothing() {
        setSliders(Boris);
        // An empty name answers the open dialog as cancelled. The dialog was still asked once, and
        // its starting folder was recorded.
        openThroughDialog(QString());
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(dialogs.openFolders.size(), 1);
        QVERIFY(dialogs.problems.isEmpty());
    }

    void saveWithoutAFileAsksForANameThenWritesTheRatings() {
        setSliders(Anna);
        dialogs.saveFileName = path("anna.tarvel");
        // With no file yet, Save asks for a name once, then writes the text and a newline, and the
        // title takes the file's name.
        press(QKeySequence::Save);
        QCOMPARE(dialogs.saveProposals.size(), 1);
        QCOMPARE(ReadAll(path("anna.tarvel")), AnnaText.toUtf8() + '\n');
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
    }

    void saveWritesToTheOpenFileWithoutAsking() {
        openWritten("anna.tarvel", AnnaText);
        setSliders(Boris);
        // The «*» after the name marks ratings that differ from the file's.
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel *"));
        press(QKeySequence::Save);
        QVERIFY(dialogs.saveProposals.isEmpty());
        QCOMPARE(ReadAll(path("anna.tarvel")), BorisText.toUtf8() + '\n');
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
    }

    void saveAsWritesANewFileAndTheTitleFollowsIt() {
        openWritten("anna.tarvel", AnnaText);
        setSliders(Boris);
        dialogs.saveFileName = path("boris.tarvel");
        // Save As is pressed as its own key chord. The name it proposes is the open file's path.
        press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(dialogs.saveProposals, QStringList{path("anna.tarvel")});
        QCOMPARE(ReadAll(path("boris.tarvel")), BorisText.toUtf8() + '\n');
        QCOMPARE(ReadAll(path("anna.tarvel")), AnnaText.toUtf8() + '\n');
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — boris.tarvel"));
    }

    void aFailedSaveNamesTheFileAndTheReasonAndKeepsTheTitle() {
        setSliders(Anna);
        // A path inside a folder that does not exist cannot be written, which gives the
        // missing-folder reason.
        const QString unreachable = path("missing/anna.tarvel");
        dialogs.saveFileName = unreachable;
        press(QKeySequence::Save);
        QCOMPARE(dialogs.problems.size(), 1);
        QVERIFY2(dialogs.problems[0].contains(QDir::toNativeSeparators(unreachable)),
                 qPrintable(dialogs.problems[0]));
        QVERIFY2(dialogs.problems[0].contains(MissingFolderWords()),
                 qPrintable(dialogs.problems[0]));
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        press(QKeySequence::Save); // still no file: the name is asked again
        QCOMPARE(dialogs.saveProposals.size(), 2);
    }

    void theDialogsStartInTheLastFolderUsed() {
        // The first open dialog had no folder to start in, recorded as an empty entry. After Save
        // As into «other», the next open dialog starts there.
        QVERIFY(QDir(folder->path()).mkdir("other"));
        openWritten("anna.tarvel", AnnaText);
        dialogs.saveFileName = path("other/boris.tarvel");
        press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        openThroughDialog(QString());
        QCOMPARE(dialogs.openFolders,
                 QStringList({QString(), QFileInfo(path("other")).absoluteFilePath()}));
    }

    void theTitleMarksRatingsThatDifferFromTheFile() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        setSliders(Boris); // no file: nothing to mark
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        // Opening over Boris's ratings, never saved, raises the question. Discard lets the open go
        // through.
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Discard;
        openWritten("anna.tarvel", AnnaText);
        QTest::keyClick(sliders[5], Qt::Key_Right);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel *"));
        // Moving back to the file's value removes the mark, so the title compares ratings with the
        // file and does not count edits.
        QTest::keyClick(sliders[5], Qt::Key_Left);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
    }

    void copyPutsTheRatingTextThenTheEstimateAsTheCommandLinePrintsIt() {
        setSliders(Anna);
        click(btnCalc); // disabled with automatic calculation; the list already follows
        // The focus is on the list, to show that Copy works from there.
        listView->setFocus();
        press(QKeySequence::Copy);
        QStringList expected{AnnaText};
        for (const QString& row : shownRows())
            expected.append(QString(row).replace(QStringLiteral(": "), QStringLiteral("\t")));
        // split leaves two empty strings at the end, so the copied text ends with the counter line
        // and then two line breaks.
        expected << counterText() << QString() << QString();
        QCOMPARE(QApplication::clipboard()->text().split('\n'), expected);
    }

    void copyThenPasteBringsBackTheSlidersAndTheList() {
        setSliders(Boris);
        const QStringList rows = shownRows();
        const QString counter = counterText();
        press(QKeySequence::Copy);
        // Reset must change the rows, or the paste below would prove nothing.
        click(btnReset);
        QVERIFY(shownRows() != rows);
        calculations->clear();
        press(QKeySequence::Paste);
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(calculations->count(), MovedSliders({}, Boris));
        QCOMPARE(shownRows(), rows);
        QCOMPARE(counterText(), counter);
        QVERIFY(dialogs.problems.isEmpty());
    }

    void pastingWhatIsNoRatingChangesNothing_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << QString() << "текста оценок нет.\n" + RatingTextForm;
        QTest::newRow("a name first")
            << "Анна\n" + AnnaText << "поле 1 «Анна» — не целое число.\n" + RatingTextForm;
        // -5 is one below the lowest rating.
        QTest::newRow("a field too far")
            << "3|2|1|0|0|0|0|0|0|0|0|0|0|0|-5"
            << "поле 15 «-5» — не оценка от −4 до 4.\n" + RatingTextForm;
        QTest::newRow("an empty field") << "3|2||0|0|0|0|0|0|0|0|0|0|0|0"
                                        << "поле 3 пустое.\n" + RatingTextForm;
        QTest::newRow("fourteen fields") << "0|0|0|0|0|0|0|0|0|0|0|0|0|0"
                                         << "полей: 14, а нужно 15.\n" + RatingTextForm;
    }
    void pastingWhatIsNoRatingChangesNothing() {
        QFETCH(QString, clipboard);
        QFETCH(QString, reason);
        setSliders(Boris);
        const QStringList rows = shownRows();
        QApplication::clipboard()->setText(clipboard);
        press(QKeySequence::Paste);
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(shownRows(), rows);
        QCOMPARE(dialogs.problems.size(), 1);
        QVERIFY2(dialogs.problems[0].contains(reason), qPrintable(dialogs.problems[0]));
    }

    void pastingTakesTheFirstNonBlankLine() {
        // Blank and space-only lines before the text are skipped, CRLF endings are accepted, and
        // every line after the rating text is ignored.
        QApplication::clipboard()->setText("\n  \r\n" + AnnaText + "\r\nДрайзер, ISFJ\t 50%\n");
        press(QKeySequence::Paste);
        QCOMPARE(shownRatings(), Anna);
        QVERIFY(dialogs.problems.isEmpty());
    }

    // Exit, with the ratings changed since the file was opened.
    void theSaveQuestionOnExit_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("fileHolds");
        // Save writes Boris's ratings over Anna's file, while Discard and Cancel leave Anna's
        // text. Only Cancel keeps the window open, and the sliders keep Boris in every row.
        QTest::newRow("save") << int(TDocumentDialogs::SaveAnswer::Save) << true << BorisText;
        QTest::newRow("do not save")
            << int(TDocumentDialogs::SaveAnswer::Discard) << true << AnnaText;
        QTest::newRow("cancel") << int(TDocumentDialogs::SaveAnswer::Cancel) << false << AnnaText;
    }
    void theSaveQuestionOnExit() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QString, fileHolds);
        openWritten("anna.tarvel", AnnaText);
        setSliders(Boris);
        dialogs.saveAnswer = static_cast<TDocumentDialogs::SaveAnswer>(answer);
        click(btnExit);
        QCOMPARE(dialogs.questions, QStringList{"anna.tarvel"});
        QCOMPARE(form->isVisible(), !closes);
        QCOMPARE(ReadAll(path("anna.tarvel")), fileHolds.toUtf8() + '\n');
        QCOMPARE(shownRatings(), Boris);
    }

    void closingTheWindowAsksToo() {
        openWritten("anna.tarvel", AnnaText);
        setSliders(Boris);
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Cancel;
        // close() returns false when the close is refused, as Cancel does here.
        QVERIFY(!form->close());
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(form->isVisible());
    }

    // The question as the user sees it, answered from inside its modal loop.
    void theQuestionBeforeRatingsAreLost_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("question");
        QTest::newRow("a file's changes")
            << "anna.tarvel"
            << "Оценки изменились. Сохранить их в файл «anna.tarvel»?";
        QTest::newRow("no file") << ""
                                 << "Оценки не сохранены ни в одном файле. Сохранить их?";
    }
    void theQuestionBeforeRatingsAreLost() {
        QFETCH(QString, fileName);
        QFETCH(QString, question);
        QString asked;
        QStringList buttons;
        // A zero-time single shot runs once the modal box's own event loop is running, so it can
        // read the box and press its default button.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = box->text();
            for (const QAbstractButton* button : box->buttons())
                buttons.append(button->text());
            // The default button must be Save, as the returned answer checks.
            box->defaultButton()->click();
        });
        // TStandardDialogs is used here instead of the fixture's dialogs, so a message box is
        // really shown and can be read.
        TStandardDialogs standard;
        QCOMPARE(standard.AskToSave(form.get(), fileName), TDocumentDialogs::SaveAnswer::Save);
        QCOMPARE(asked, question);
        // Sorted because the order of the buttons depends on the platform's style.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Не сохранять", "Отмена", "Сохранить"}));
    }

    void nothingIsAskedWhenNothingWouldBeLost_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("opening"); // another file opened, or the window closed
        // Each starting state runs twice: once opening another file, once exiting.
        for (const bool opening : {false, true}) {
            const char* act = opening ? "open" : "exit";
            QTest::addRow("no file, nothing rated, %s", act) << "" << opening;
            QTest::addRow("no file, rated and reset, %s", act) << "reset" << opening;
            QTest::addRow("file, ratings as saved, %s", act) << "file" << opening;
            QTest::addRow("file, saved after changes, %s", act) << "saved" << opening;
            QTest::addRow("file, changed and changed back, %s", act) << "back" << opening;
        }
    }
    void nothingIsAskedWhenNothingWouldBeLost() {
        QFETCH(QString, before);
        QFETCH(bool, opening);
        // «reset» rates and then resets with no file open. Ratings back at their start need no
        // question.
        if (before == "reset") {
            setSliders(Boris);
            click(btnReset);
        } else if (!before.isEmpty()) {
            // Every other non-empty state starts from Anna's file.
            openWritten("anna.tarvel", AnnaText);
        }
        if (before == "saved") {
            setSliders(Boris);
            press(QKeySequence::Save);
        }
        if (before == "back") { // two steps to undo, yet the file's ratings again
            QTest::keyClick(sliders[5], Qt::Key_Right);
            QTest::keyClick(sliders[6], Qt::Key_Right);
            QTest::keyClick(sliders[5], Qt::Key_Left);
            QTest::keyClick(sliders[6], Qt::Key_Left);
        }
        if (opening) {
            // vera.tarvel holds Boris's text, so the open changes the sliders and the title shows
            // that it went through.
            WriteAll(path("vera.tarvel"), BorisText.toUtf8() + '\n');
            openThroughDialog(path("vera.tarvel"));
            QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — vera.tarvel"));
        } else {
            click(btnExit);
            QVERIFY(!form->isVisible());
        }
        // No question was recorded on any path.
        QVERIFY(dialogs.questions.isEmpty());
    }

    // Ratings set with no file open are asked about too, and saving them asks for a name.
    void theSaveQuestionWithoutAFile_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the name the save dialog gives, empty: cancelled
        QTest::addColumn<bool>("closes");
        QTest::newRow("save under a name")
            << int(TDocumentDialogs::SaveAnswer::Save) << "boris.tarvel" << true;
        QTest::newRow("save, then cancel the name")
            << int(TDocumentDialogs::SaveAnswer::Save) << "" << false;
        QTest::newRow("do not save") << int(TDocumentDialogs::SaveAnswer::Discard) << "" << true;
        QTest::newRow("cancel") << int(TDocumentDialogs::SaveAnswer::Cancel) << "" << false;
    }
    void theSaveQuestionWithoutAFile() {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closes);
        setSliders(Boris);
        dialogs.saveAnswer = static_cast<TDocumentDialogs::SaveAnswer>(answer);
        dialogs.saveFileName = saveAs.isEmpty() ? QString() : path(saveAs);
        click(btnExit);
        QCOMPARE(dialogs.questions, QStringList{""});
        // The save dialog is asked only for Save, since there is no file to save into.
        QCOMPARE(dialogs.saveProposals.size(),
                 answer == int(TDocumentDialogs::SaveAnswer::Save) ? 1 : 0);
        QCOMPARE(form->isVisible(), !closes);
        // boris.tarvel exists only when the save dialog gave a name.
        QCOMPARE(QFile::exists(path("boris.tarvel")), !saveAs.isEmpty());
        if (!saveAs.isEmpty())
            QCOMPARE(ReadAll(path("boris.tarvel")), BorisText.toUtf8() + '\n');
        QCOMPARE(shownRatings(), Boris);
    }

    void aSaveThatFailsKeepsTheWindowOpen() {
        openWritten("anna.tarvel", AnnaText);
        setSliders(Boris);
        // The file is removed and a folder of the same name is made, so the save over it fails.
        QVERIFY(QFile::remove(path("anna.tarvel")));
        QVERIFY(QDir(folder->path()).mkdir("anna.tarvel")); // the file's name now names a folder
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Save;
        click(btnExit);
        // One problem is reported and the window stays open, since the ratings were not saved.
        QCOMPARE(dialogs.problems.size(), 1);
        QVERIFY(form->isVisible());
    }

    void everyOpenAsksBeforeUnsavedRatingsAreLost_data() {
        QTest::addColumn<OpenWay>("way");
        QTest::addColumn<bool>("fromFile");
        // Three ways times the two kinds of unsaved ratings give six rows.
        for (const bool fromFile : {false, true}) {
            const char* ratings = fromFile ? "a file's changes" : "no file";
            QTest::addRow("Открыть…, %s", ratings) << OpenWay::Dialog << fromFile;
            QTest::addRow("a recent file, %s", ratings) << OpenWay::Recent << fromFile;
            QTest::addRow("a dropped file, %s", ratings) << OpenWay::Drop << fromFile;
        }
    }
    // Cancelled: the ratings, their file and what there is to undo stay as they were.
    void everyOpenAsksBeforeUnsavedRatingsAreLost() {
        QFETCH(OpenWay, way);
        QFETCH(bool, fromFile);
        WriteAll(path("anna.tarvel"), AnnaText.toUtf8() + '\n');
        const QString asked = leaveUnsaved(fromFile);
        const Ratings shown = shownRatings();
        const QString title = form->windowTitle();
        // The undo stack is found by its object name. An equal count and index afterwards show
        // that the cancelled open left nothing new to undo or redo.
        const QUndoStack& history = *form->findChild<QUndoStack*>("RatingsUndoStack");
        const int steps = history.count();
        calculations->clear();
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Cancel;
        openAnna(way);
        // The one question names boris.tarvel or is empty, as leaveUnsaved returned.
        QCOMPARE(dialogs.questions, QStringList{asked});
        QCOMPARE(shownRatings(), shown);
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(history.count(), steps);
        QCOMPARE(history.index(), steps);
        QVERIFY(dialogs.problems.isEmpty());
    }

    void theAnswerBeforeAnOpen_data() {
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the name the save dialog gives, empty: cancelled
        QTest::addColumn<bool>("opens");
        const int save = int(TDocumentDialogs::SaveAnswer::Save);
        const int discard = int(TDocumentDialogs::SaveAnswer::Discard);
        QTest::newRow("no file, saved under a name") << false << save << "mine.tarvel" << true;
        QTest::newRow("no file, save, name cancelled") << false << save << "" << false;
        QTest::newRow("no file, not saved") << false << discard << "" << true;
        QTest::newRow("a file's changes, saved") << true << save << "" << true;
        QTest::newRow("a file's changes, not saved") << true << discard << "" << true;
    }
    void theAnswerBeforeAnOpen() {
        QFETCH(bool, fromFile);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, opens);
        WriteAll(path("anna.tarvel"), AnnaText.toUtf8() + '\n');
        leaveUnsaved(fromFile);
        const Ratings unsaved = shownRatings();
        // The text expected in a save depends on whether Boris was edited after his file was
        // opened.
        const QString unsavedText = fromFile ? BorisEditedText : BorisText;
        dialogs.saveAnswer = static_cast<TDocumentDialogs::SaveAnswer>(answer);
        dialogs.saveFileName = saveAs.isEmpty() ? QString() : path(saveAs);
        openThroughDialog(path("anna.tarvel"));
        QCOMPARE(shownRatings(), opens ? Anna : unsaved);
        if (opens)
            QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
        // A save counts only if the open went on. When the name was cancelled, nothing was saved.
        const bool saved = answer == int(TDocumentDialogs::SaveAnswer::Save) && opens;
        if (fromFile)
            QCOMPARE(ReadAll(path("boris.tarvel")),
                     (saved ? unsavedText : BorisText).toUtf8() + '\n');
        else if (saved)
            QCOMPARE(ReadAll(path(saveAs)), unsavedText.toUtf8() + '\n');
        // Anna's file is only read in every row, so it must keep its text.
        QCOMPARE(ReadAll(path("anna.tarvel")), AnnaText.toUtf8() + '\n');
    }

    void droppingAFileOpensIt() {
        WriteAll(path("anna.tarvel"), AnnaText.toUtf8() + '\n');
        QVERIFY(dropFile(path("anna.tarvel")));
        QCOMPARE(shownRatings(), Anna);
        QCOMPARE(calculations->count(), MovedSliders({}, Anna));
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
    }

    // Only the contents decide, not the name or its suffix.
    void aDroppedFileOfAnyNameHoldingARatingIsTaken_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("a text file") << "anna.txt";
        QTest::newRow("no suffix") << "anna";
    }
    void aDroppedFileOfAnyNameHoldingARatingIsTaken() {
        QFETCH(QString, fileName);
        WriteAll(path(fileName), AnnaText.toUtf8() + '\n');
        QVERIFY(dropFile(path(fileName)));
        QCOMPARE(shownRatings(), Anna);
        QCOMPARE(form->windowTitle(), "Тарвель — " + fileName);
        QVERIFY(dialogs.problems.isEmpty());
    }

    void aDroppedTextThatIsNoRatingIsRefused() {
        setSliders(Boris);
        QMimeData data;
        data.setText("Анна");
        // Plain text that is no rating is refused, and the drop returns false.
        QVERIFY(!drop(data));
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
    }

    void aRatingTextIsAnEditOfTheOpenFile_data() {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("pasted") << false;
        QTest::newRow("dropped") << true;
    }
    void aRatingTextIsAnEditOfTheOpenFile() {
        QFETCH(bool, dropped);
        openWritten("anna.tarvel", AnnaText);
        // Trait 7 is moved first, so undo can be shown to step back to it.
        QTest::keyClick(sliders[7], Qt::Key_Right);
        if (dropped) {
            QMimeData data;
            data.setText(BorisText);
            QVERIFY(drop(data));
        } else {
            QApplication::clipboard()->setText(BorisText);
            press(QKeySequence::Paste);
        }
        // Replacing the ratings by text asks nothing, since the file stays open and the text
        // counts as an edit of it.
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel *"));
        // Undo steps back to the ratings before the text, with trait 7 at 1, which still differ
        // from the file.
        press(QKeySequence::Undo);
        QCOMPARE(sliders[7]->value(), 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel *"));
        // Redo brings Boris back before Save, so the file ends up with his text.
        press(QKeySequence::Redo);
        press(QKeySequence::Save);
        QCOMPARE(ReadAll(path("anna.tarvel")), BorisText.toUtf8() + '\n');
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
    }

    void aDroppedRatingTextIsTakenAsIfPasted() {
        QMimeData data;
        data.setText(AnnaText + "\n");
        QVERIFY(drop(data));
        QCOMPARE(shownRatings(), Anna);
        // With no file open, a dropped text leaves the title without a name.
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
    }

    void aDroppedFileThatIsNoRatingIsRefusedWithTheReason_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ratings file that breaks the rules")
            << "bad.tarvel" << QByteArray("3|2|1\n")
            << "строка 1: полей: 3, а нужно 15.\n" + RatingTextForm;
        QTest::newRow("text file of something else")
            << "notes.txt" << QByteArray("Анна: спросить ещё раз\n")
            << "строка 1: поле 1 «Анна: спросить ещё раз» — не целое число.\n" + RatingTextForm;
        QTest::newRow("picture") << "photo.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                 << "это не текстовый файл.\n" + RatingTextForm;
    }
    void aDroppedFileThatIsNoRatingIsRefusedWithTheReason() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contents);
        QFETCH(QString, reason);
        WriteAll(path(fileName), contents);
        setSliders(Boris);
        // The drop is accepted even though the file is refused. The refusal comes as a problem
        // message with the reason.
        QVERIFY(dropFile(path(fileName)));
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        QCOMPARE(dialogs.problems,
                 QStringList{"Не удалось открыть файл «" +
                             QDir::toNativeSeparators(path(fileName)) + "»:\n" + reason});
    }
};

// QTEST_MAIN creates the application the widgets need and runs each slot, with each of its data
// rows, between init and cleanup.
QTEST_MAIN(DocumentCommandsTest)
#include "document_commands_test.moc"
