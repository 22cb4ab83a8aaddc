// SPDX-License-Identifier: MIT
// What a screen reader is told as the user acts: a slider's move in words and a preset's count of
// moved sliders as notices, the result list as a table with a current row once it has the focus,
// the counter as a tab stop, and the help page with a keyboard caret and headings. That Orca
// speaks them is checked with Orca itself (tests/orca).

#include "ResultHelp.h"
#include "SpokenNotice.h"
#include "main_form_fixture.h"
#include "typology_tables.h"

#include <QAccessible>
#include <QHeaderView>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

QAccessibleInterface* AccessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

constexpr int LastType = tarvel::TypeCount - 1;

} // namespace

class SpokenTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    // The last notice said in the main window, as a screen reader finds it: a notification.
    QString notice() const {
        auto* said = form->findChild<TSpokenNotice*>();
        if (!said)
            return QStringLiteral("(none)");
        QAccessibleInterface* accessible = AccessibleOf(said);
        if (accessible->role() != QAccessible::Notification)
            return QStringLiteral("(not a notification)");
        return accessible->text(QAccessible::Name);
    }

    void focusList() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        listView->setFocus(Qt::TabFocusReason);
        QVERIFY(listView->hasFocus());
    }

private slots:
    void init() { openWindow(); }

    void cleanup() { closeWindow(); }

    void sliderKeySaysThePositionInWords_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("said");
        QTest::newRow("Right from 0") << Qt::Key_Right << 0 << "Интроверсия, уверенность 1 из 4";
        QTest::newRow("End") << Qt::Key_End << 0 << "Интроверсия, уверенность 4 из 4";
        QTest::newRow("Home") << Qt::Key_Home << 2 << "Экстраверсия, уверенность 4 из 4";
        QTest::newRow("Left back to 0") << Qt::Key_Left << 1 << "нет оценки";
    }
    void sliderKeySaysThePositionInWords() {
        QFETCH(Qt::Key, key);
        QFETCH(int, from);
        QFETCH(QString, said);
        sliders[0]->setValue(from);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        sliders[0]->setFocus();
        QTest::keyClick(sliders[0], key);
        QCOMPARE(notice(), said);
    }

    // A key that moves nothing (Home at the far left) has nothing new to say, and a slider
    // moved from code, without the focus, says nothing.
    void onlyTheUsersMovesAreSaid() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        sliders[0]->setFocus();
        QTest::keyClick(sliders[0], Qt::Key_Home);
        QCOMPARE(notice(), QStringLiteral("Экстраверсия, уверенность 4 из 4"));
        QTest::keyClick(sliders[0], Qt::Key_Home);
        sliders[1]->setValue(tarvel::MaxRating);
        QCOMPARE(notice(), QStringLiteral("Экстраверсия, уверенность 4 из 4"));
    }

    // One notice for the preset, none for each of the sliders it moves.
    void presetSaysHowManySlidersMoved() {
        setSliders({tarvel::MaxRating}); // trait 0 at +4
        QAction* lastType = menu->actions().constLast();
        QCOMPARE(lastType->data().toInt(), LastType);
        lastType->trigger();
        const Ratings preset = shownRatings();
        QCOMPARE(notice(), QStringLiteral("Сдвинуто ползунков: %1")
                               .arg(MovedSliders({tarvel::MaxRating}, preset)));
    }

    // Types 0 and 1 share the left pole of seven traits, which go to −4; the others stay at 0.
    void combinationPresetSaysHowManySlidersMoved() {
        QTimer::singleShot(0, combForm.get(), [this] {
            QListWidget* list = nullptr;
            find(combForm.get(), list, "CombList");
            for (int type : {0, 1})
                list->item(type)->setCheckState(Qt::Checked);
            combForm->accept();
        });
        menu->actions().constFirst()->trigger();
        QCOMPARE(notice(), QStringLiteral("Сдвинуто ползунков: 7"));
    }

    void resultListIsATable() { QCOMPARE(AccessibleOf(listView)->role(), QAccessible::Table); }

    // The counter is a tab stop between the two check boxes, read as its caption, and framed
    // while it has the focus.
    void counterIsReachedFromTheKeyboard() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        cbAuto->setFocus();
        const QImage unfocused = panel3->grab().toImage();
        QTest::keyClick(cbAuto, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), panel3);
        QCOMPARE(AccessibleOf(panel3)->text(QAccessible::Name), Counter(840));
        QVERIFY(AccessibleOf(panel3)->state().focused);
        QVERIFY(panel3->grab().toImage() != unfocused);
        QTest::keyClick(panel3, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cbLight);
    }

    // Focus without a current row makes the first row current, unselected, which a screen reader
    // finds focused; Down goes on to the second row.
    void focusOnTheListMakesTheFirstRowCurrentAndDownTheSecond() {
        focusList();
        QCOMPARE(listView->currentIndex().row(), 0);
        QVERIFY(listView->selectedItems().isEmpty());
        QAccessibleInterface* focused = AccessibleOf(listView)->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), listView->topLevelItem(0)->text(0));
        QVERIFY(focused->state().focused);

        QTest::keyClick(listView, Qt::Key_Down);
        QCOMPARE(listView->currentIndex().row(), 1);
        QCOMPARE(AccessibleOf(listView)->focusChild()->text(QAccessible::Name),
                 listView->topLevelItem(1)->text(0));
    }

    // The row says the type and the percentage, one cell each, and the chosen type's comparison
    // once, on its type cell.
    void chosenRowCarriesTheComparisonOnce() {
        QAccessibleTableInterface* table = AccessibleOf(listView)->tableInterface();
        QVERIFY(table);
        listView->setCurrentItem(listView->topLevelItem(0));
        QAccessibleInterface* type = table->cellAt(0, 0);
        QAccessibleInterface* percent = table->cellAt(0, 1);
        QCOMPARE(type->text(QAccessible::Name), QString::fromUtf8(tarvel::TypeNames[0]));
        QCOMPARE(percent->text(QAccessible::Name), QStringLiteral("  6%"));
        QVERIFY(!type->text(QAccessible::Description).isEmpty());
        QCOMPARE(percent->text(QAccessible::Description), QString());
        QVERIFY(type->state().selected);
    }

    // Rows that go when the list shrinks are no longer valid; the places come back with new rows.
    void cellsFollowTheRowsTheListHolds() {
        QAccessibleTableInterface* table = AccessibleOf(listView)->tableInterface();
        QAccessibleInterface* last = table->cellAt(LastType, 0);
        QVERIFY(last && last->isValid());
        sliders[0]->setValue(tarvel::MaxRating);
        QCOMPARE(table->rowCount(), tarvel::TypeCount / 2);
        QVERIFY(!last->isValid());
        QCOMPARE(table->cellAt(LastType, 0), nullptr);
        sliders[0]->setValue(0);
        QVERIFY(last->isValid());
        QCOMPARE(AccessibleOf(listView)->indexOfChild(last), (LastType + 1) * 2);
    }

    // The caption keeps its designed blank; what a screen reader says does not.
    void highlightBoxIsNamedWithoutTheCaptionsBlank() {
        QCOMPARE(cbLight->text(), QStringLiteral("Подсвечивать степень уверенности "));
        QCOMPARE(AccessibleOf(cbLight)->text(QAccessible::Name),
                 QStringLiteral("Подсвечивать степень уверенности"));
    }

    // Down moves a caret through the read-only page, line by line, where a screen reader reads.
    void helpPageHasAKeyboardCaret() {
        form->activateWindow();
        press(QKeySequence::HelpContents);
        QTextBrowser* page = nullptr;
        QTRY_VERIFY((page = form->findChild<QTextBrowser*>("ResultHelpPage")));
        QTRY_VERIFY(page->isVisible());
        page->setFocus();
        const int start = page->textCursor().position();
        QTest::keyClick(page, Qt::Key_Down);
        QVERIFY(page->textCursor().position() > start);
    }

    // The section titles are headings of the document, not only bold lines.
    void helpPageSectionsHaveHeadings() {
        QTextDocument page;
        page.setHtml(TResultHelp::Page());
        QStringList headings;
        for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                headings.append(block.text());
        QVERIFY(headings.contains(QStringLiteral("Проценты")));
        QVERIFY(headings.contains(QStringLiteral("Подсветка уверенности")));
    }
};

QTEST_MAIN(SpokenTest)
#include "spoken_test.moc"
