// SPDX-License-Identifier: MIT
// Undo and redo of the ratings: one step per gesture, the sliders moved back as a preset moves
// them, the title's mark of a file's changes following what is undone and saved, and an open
// undone or redone with the file of its ratings.

#include "drops.h"
#include "file_contents.h"
#include "main_form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <QUndoStack>

#include <functional>

namespace {

// Starting ratings for the undo tests; the same fifteen values are written to boris.tarvel further
// down as "-4|0|0|4|0|0|0|0|0|0|0|0|0|0|-2". Each gesture in the data table must move the window
// away from them.
const Ratings Boris{-4, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2};
// Fifteen bar-separated values. A paste receives this text as it is, and writeAnna writes it to
// anna.tarvel with a newline added. The "a file as saved" row expects exactly these bytes back
// after Save.
const QString AnnaText = QStringLiteral("3|2|1|0|0|0|0|0|0|0|0|0|0|0|0");

} // namespace

// Qt Test runs init before each private slot and cleanup after it. Each test therefore gets a new
// window from the fixture and an empty temporary folder, and starts with all ratings zero.
class UndoTest : public QObject, private MainFormFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Looked up again in each init by the object name "RatingsUndoStack", since every test opens a
    // new window. Tests read its count to see how many steps their gestures pushed.
    QUndoStack* stack = nullptr;

    // Only valid between init and cleanup, because cleanup resets the folder.
    QString path(const QString& name) const { return folder->filePath(name); }

    void writeAnna() {
        QFile file(path("anna.tarvel"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(AnnaText.toUtf8() + '\n');
    }

    // Ratings the window starts with, as the command line gives them: nothing to undo yet.
    void startWith(const Ratings& ratings) {
        // Start must push nothing, which the next line checks. Clearing the calculations
        // afterwards means later counts reflect only the gesture under test.
        form->DocumentCommands().Start(TStart{ratings, QString()});
        QCOMPARE(stack->count(), 0);
        calculations->clear();
    }

    // The leaning pole of every row is bold, and only that one.
    void verifyBoldPolesFollowTheSliders() const {
        // A negative value bolds only the left pole, a positive one only the right, and zero
        // neither. With Boris the first row's left pole is bold (-4) and the last row's left pole
        // is bold (-2).
        for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
            QCOMPARE(leftPoles[trait]->font().bold(), sliders[trait]->value() < 0);
            QCOMPARE(rightPoles[trait]->font().bold(), sliders[trait]->value() > 0);
        }
    }

    // Consecutive clicks on one slider merge into a single step. In the data table, three Right
    // clicks on slider 7 leave the stack at count 1.
    void keySteps(int trait, Qt::Key key, int steps) {
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(sliders[trait], key);
    }

    // Holds the thumb and moves it to the right end of the channel.
    void dragToTheRightEnd(int trait) {
        TTrackBar* slider = sliders[trait];
        QStyleOptionSlider option;
        option.initFrom(slider);
        const int y = slider->height() / 2;
        // Converts the current value to an x across the full widget width. For a value halfway
        // along the range on a 200-pixel slider, the press lands at x = 100.
        const int thumb = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(),
                                                          slider->value(), slider->width());
        QTest::mousePress(slider, Qt::LeftButton, {}, {thumb, y});
        // Moves in 4-pixel strides, then releases at the last pixel, so the drag ends at the right
        // end of the channel whatever the width.
        for (int x = thumb; x < slider->width(); x += 4)
            QTest::mouseMove(slider, {x, y});
        QTest::mouseRelease(slider, Qt::LeftButton, {}, {slider->width() - 1, y});
    }

    QAction* action(const char* name) const { return form->findChild<QAction*>(name); }

    // Skips separators and entries without data. It triggers the first entry whose data equals the
    // type, then returns. Reaching the end fails the test.
    void chooseType(int type) {
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->data().isValid() && item->data().toInt() == type)
                return item->trigger();
        QFAIL("no such type in the menu");
    }

    // Ticks the types in the combination dialog and confirms it from inside its modal loop.
    void chooseCombination(const QList<int>& types) {
        QListWidget* list = nullptr;
        find(combForm.get(), list, "CombList");
        // The zero-delay timer fires inside the dialog's modal loop, which starts when the first
        // menu action is triggered. Capturing list and types by reference works because trigger
        // does not return until accept ends that loop.
        QTimer::singleShot(0, combForm.get(), [&] {
            // Types are ticked by row index in CombList, so row n must be type n.
            for (int type : types)
                list->item(type)->setCheckState(Qt::Checked);
            combForm->accept();
        });
        menu->actions().constFirst()->trigger();
    }

    void dropAnna() { QVERIFY(DropFiles(*form, {path("anna.tarvel")})); }

    void open(const QString& name) {
        // Sets the name the fixture's dialogs give back, then presses the platform's Open
        // shortcut.
        dialogs.openFileName = path(name);
        press(QKeySequence::Open);
    }

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        openWindow();
        form->activateWindow();
        // Keyboard gestures need the window active; the tests would send keys nowhere otherwise.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        find(form.get(), stack, "RatingsUndoStack");
    }

    void cleanup() {
        closeWindow();
        folder.reset();
    }

    // Each row is one gesture applied to a window started with Boris. The open and drop rows
    // answer Discard first, so the question about the unsaved Boris ratings does not block the
    // gesture.
    void eachGestureIsOneStepThatUndoesAndRedoes_data() {
        QTest::addColumn<std::function<void(UndoTest&)>>("gesture");
        using Gesture = std::function<void(UndoTest&)>;
        QTest::newRow("key steps on one slider")
            << Gesture([](UndoTest& test) { test.keySteps(7, Qt::Key_Right, 3); });
        QTest::newRow("a drag") << Gesture([](UndoTest& test) { test.dragToTheRightEnd(7); });
        QTest::newRow("a type preset") << Gesture([](UndoTest& test) { test.chooseType(9); });
        QTest::newRow("a combination") << Gesture([](UndoTest& test) {
            test.chooseCombination({0, 1});
        });
        // The row name is kept as written. Reset must move some slider off Boris for the row to
        // push a step.
        QTest::newRow("Сброс") << Gesture([](UndoTest& test) { click(test.btnReset); });
        QTest::newRow("a paste") << Gesture([](UndoTest& test) {
            QApplication::clipboard()->setText(AnnaText);
            test.press(QKeySequence::Paste);
        });
        QTest::newRow("an open") << Gesture([](UndoTest& test) {
            test.writeAnna();
            test.dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Discard;
            test.dialogs.openFileName = test.path("anna.tarvel");
            test.press(QKeySequence::Open);
        });
        QTest::newRow("a drop") << Gesture([](UndoTest& test) {
            test.writeAnna();
            test.dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Discard;
            test.dropAnna();
        });
    }
    // However many sliders a step moves, its undo and redo refresh the window once, when all of
    // them stand: one calculation, and the list and the rows show the ratings they leave.
    void eachGestureIsOneStepThatUndoesAndRedoes() {
        QFETCH(std::function<void(UndoTest&)>, gesture);
        startWith(Boris);
        const QStringList before = shownRows();
        // A preset, combination, open or drop may move many sliders, yet the stack count must
        // still be one afterwards.
        gesture(*this);
        const Ratings after = shownRatings();
        const QStringList rowsAfter = shownRows();
        QVERIFY(after != Boris);
        QVERIFY(rowsAfter != before);
        QCOMPARE(stack->count(), 1);

        calculations->clear();
        // Clearing first makes the count of 1 prove the undo refreshed the window once, not once
        // per slider.
        action("ActionUndo")->trigger();
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(calculations->count(), 1);
        QCOMPARE(shownRows(), before);
        verifyBoldPolesFollowTheSliders();

        calculations->clear();
        action("ActionRedo")->trigger();
        QCOMPARE(shownRatings(), after);
        QCOMPARE(calculations->count(), 1);
        QCOMPARE(shownRows(), rowsAfter);
        verifyBoldPolesFollowTheSliders();
    }

    void stepsOnTwoSlidersAreTwoSteps() {
        // Slider 2 goes to 2 and slider 5 to -1, then slider 2 to 3. Switching sliders starts a
        // new step, hence three steps. The first undo leaves slider 2 at 2 with slider 5 still at
        // -1.
        keySteps(2, Qt::Key_Right, 2);
        keySteps(5, Qt::Key_Left, 1);
        keySteps(2, Qt::Key_Right, 1);
        QCOMPARE(stack->count(), 3);
        press(QKeySequence::Undo);
        QCOMPARE(shownRatings(), (Ratings{0, 0, 2, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        press(QKeySequence::Undo);
        QCOMPARE(shownRatings(), (Ratings{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    void twoDragsOnOneSliderAreTwoSteps() {
        // The keys make one step (value -2) and the drag another (value 4). setValue also pushes a
        // step, making 3. The second drag is the fourth step, so undoing it returns to -4 rather
        // than to the first drag's result.
        keySteps(4, Qt::Key_Left, 2);
        dragToTheRightEnd(4);
        QCOMPARE(sliders[4]->value(), 4);
        QCOMPARE(stack->count(), 2);
        sliders[4]->setValue(-4); // out of the way, as a key would move it
        dragToTheRightEnd(4);
        QCOMPARE(stack->count(), 4);
        press(QKeySequence::Undo);
        QCOMPARE(sliders[4]->value(), -4);
    }

    void stepsBackToWhereTheyBeganLeaveNoStep() {
        // Steps that merge back to the starting value are dropped, so the stack stays empty and
        // Undo stays disabled.
        keySteps(6, Qt::Key_Right, 2);
        keySteps(6, Qt::Key_Left, 2);
        QCOMPARE(stack->count(), 0);
        QVERIFY(!action("ActionUndo")->isEnabled());
    }

    // The second preset and the second reset change nothing, so only the first of each counts,
    // giving 2.
    void aPresetThatMovesNoSliderIsNoStep() {
        chooseType(9);
        chooseType(9);
        click(btnReset);
        click(btnReset);
        QCOMPARE(stack->count(), 2);
    }

    void undoWithoutAutomaticCalculationLeavesTheListStale() {
        chooseType(9);
        // With automatic calculation off, undo still restores the sliders (all zero here) but runs
        // no calculation. The list keeps its old rows until btnCalc is clicked.
        cbAuto->setChecked(false);
        const QStringList before = shownRows();
        calculations->clear();
        press(QKeySequence::Undo);
        QCOMPARE(shownRatings(), Ratings{});
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(shownRows(), before);
        click(btnCalc);
        QVERIFY(shownRows() != before);
    }

    void undoAndRedoAreOfferedWhenThereIsAStepToTake() {
        QVERIFY(!action("ActionUndo")->isEnabled());
        QVERIFY(!action("ActionRedo")->isEnabled());
        chooseType(3);
        QVERIFY(action("ActionUndo")->isEnabled());
        action("ActionUndo")->trigger();
        QVERIFY(!action("ActionUndo")->isEnabled());
        QVERIFY(action("ActionRedo")->isEnabled());
        keySteps(0, Qt::Key_Right, 1); // a new step ends what could be redone
        QVERIFY(!action("ActionRedo")->isEnabled());
        // These labels are compared after a step exists, so the step's own text must not be
        // appended to them.
        QCOMPARE(action("ActionUndo")->text(), QStringLiteral("&Отменить"));
        QCOMPARE(action("ActionRedo")->text(), QStringLiteral("&Повторить"));
    }

    void theTitleMarksWhatDiffersFromTheFileAsUndoneAndSaved() {
        // The mark follows the stack's position against the saved one. Opening gives the clean
        // title and a step adds " *". Undo clears the mark and redo restores it. Save moves the
        // clean point to the redone state, so undoing past it marks the title again.
        writeAnna();
        dialogs.openFileName = path("anna.tarvel");
        press(QKeySequence::Open);
        const QString saved = QStringLiteral("Тарвель — anna.tarvel");
        const QString changed = saved + QStringLiteral(" *");
        QCOMPARE(form->windowTitle(), saved);
        keySteps(8, Qt::Key_Right, 1);
        QCOMPARE(form->windowTitle(), changed);
        press(QKeySequence::Undo);
        QCOMPARE(form->windowTitle(), saved);
        press(QKeySequence::Redo);
        QCOMPARE(form->windowTitle(), changed);
        press(QKeySequence::Save);
        QCOMPARE(form->windowTitle(), saved);
        press(QKeySequence::Undo);
        QCOMPARE(form->windowTitle(), changed);
        // Exit asks about anna.tarvel because the undo left the shown ratings unlike the file.
        click(btnExit); // the file's ratings differ from what is shown
        QCOMPARE(dialogs.questions, QStringList{"anna.tarvel"});
    }

    // The ratings an open replaces, with their file or none.
    void undoAndRedoOfAnOpenCarryTheFile_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("saved"); // what Save writes to anna.tarvel after the undo
        QTest::newRow("unsaved, no file") << ""
                                          << "Тарвель" << QByteArray();
        QTest::newRow("a file's changes")
            << "changed"
            << "Тарвель — anna.tarvel *" << QByteArray("3|2|1|0|0|0|0|0|1|0|0|0|0|0|0\n");
        QTest::newRow("a file as saved") << "saved"
                                         << "Тарвель — anna.tarvel" << (AnnaText.toUtf8() + '\n');
    }
    void undoAndRedoOfAnOpenCarryTheFile() {
        QFETCH(QString, before);
        QFETCH(QString, title);
        QFETCH(QByteArray, saved);
        const QByteArray borisFile = "-4|0|0|4|0|0|0|0|0|0|0|0|0|0|-2\n";
        WriteAll(path("boris.tarvel"), borisFile);
        if (before.isEmpty()) {
            startWith({3, -2, 0, 4, 0, -1, 0, 0, 2, 0, 0, 0, 0, 0, 0});
        } else {
            writeAnna();
            open("anna.tarvel");
            if (before == "changed")
                keySteps(8, Qt::Key_Right, 1);
        }
        const Ratings ratings = shownRatings();
        QCOMPARE(form->windowTitle(), title);
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Discard;
        open("boris.tarvel");
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — boris.tarvel"));

        // Undoing the open brings back the earlier ratings together with their file or lack of
        // one, as the title shows.
        press(QKeySequence::Undo);
        QCOMPARE(shownRatings(), ratings);
        QCOMPARE(form->windowTitle(), title);
        // With no file, Save asks for a name once, and the cleared answer cancels it, so neither
        // file is written. With anna.tarvel, Save writes there without asking and the title turns
        // clean.
        dialogs.saveFileName.clear(); // a name asked for is cancelled
        press(QKeySequence::Save);
        QCOMPARE(dialogs.saveProposals.size(), before.isEmpty() ? 1 : 0);
        QCOMPARE(ReadAll(path("boris.tarvel")), borisFile);
        if (!before.isEmpty()) {
            QCOMPARE(ReadAll(path("anna.tarvel")), saved);
            QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
        }

        press(QKeySequence::Redo);
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — boris.tarvel"));
        // After redo, Save goes to boris.tarvel without another name request; index 8 now holds 1.
        keySteps(8, Qt::Key_Right, 1);
        press(QKeySequence::Save);
        QCOMPARE(ReadAll(path("boris.tarvel")), "-4|0|0|4|0|0|0|0|1|0|0|0|0|0|-2\n");
        QCOMPARE(dialogs.saveProposals.size(), before.isEmpty() ? 1 : 0);
    }

    // Saved on one side of an open, ratings keep their file when the open is undone or redone.
    void aSaveOnEitherSideOfAnOpenStaysWithItsRatings() {
        // Boris starts without a file. The open is undone and those ratings are saved as
        // boris.tarvel, the only name request in the test, which the final count checks. Redo
        // brings back anna.tarvel. A step is saved there, so undoing that step marks anna dirty. A
        // further undo returns to Boris with its own clean file.
        writeAnna();
        startWith(Boris);
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Discard;
        open("anna.tarvel");
        press(QKeySequence::Undo);
        dialogs.saveFileName = path("boris.tarvel");
        press(QKeySequence::Save);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — boris.tarvel"));

        press(QKeySequence::Redo);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel"));
        keySteps(8, Qt::Key_Right, 1);
        press(QKeySequence::Save);
        press(QKeySequence::Undo); // the file holds the step undone
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel *"));
        press(QKeySequence::Undo);
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — boris.tarvel"));
        press(QKeySequence::Redo);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — anna.tarvel *"));
        QCOMPARE(dialogs.saveProposals.size(), 1);
    }

    // The same file opened again, its ratings unchanged, is nothing to undo.
    void reopeningAFileAsItIsShownIsNoStep() {
        // The first open is a step. The second opens the same unchanged file, so it pushes nothing
        // and asks no save question.
        writeAnna();
        open("anna.tarvel");
        open("anna.tarvel");
        QCOMPARE(stack->count(), 1);
        QVERIFY(dialogs.questions.isEmpty());
    }
};

// Creates the application and runs the private slots. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(UndoTest)
#include "undo_test.moc"
