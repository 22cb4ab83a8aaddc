// SPDX-License-Identifier: MIT
// The main window for keyboard and screen-reader users: Tab and Shift+Tab through every control in
// the designed order, and what Qt's accessibility interfaces tell of the sliders, the result list,
// the basis counter, the buttons, the link of the about panel and the type items of the combination
// dialog.

#include "main_form_fixture.h"
#include "typology_tables.h"
#include "url_catcher.h"

#include <QAccessible>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

namespace {

using tarvel::TraitCount;

constexpr int OneTypeTraits = 4; // traits 0 to 3 at +4 leave one type

// Returns the interface a screen reader would query for the widget; Qt owns it, so the tests never
// delete it.
QAccessibleInterface* AccessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// The type whose item in the combination dialog the tick tests toggle.
constexpr int CheckedType = 9;

// How the link is clicked without a mouse.
enum class Activation { ReturnKey, EnterKey, SpaceKey, OtherKey, PressAction };

} // namespace

// Registers Activation with Qt's meta-type system so that a QTest data column can hold it.
Q_DECLARE_METATYPE(Activation)

class AccessibilityTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    // The names of the controls that Tab (or Shift+Tab) visits, from the focused one on, once
    // round.
    QStringList focusChain(Qt::Key key, int steps) const {
        // Records the focused control, then the new focus after each key: steps keys give steps +
        // 1 names, and with steps equal to the stop count the last name shows whether focus came
        // round again.
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int step = 0; step < steps; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited.append(QApplication::focusWidget()->objectName());
        }
        return visited;
    }

    // The cell texts of the result list as its accessible table gives them, row by row.
    QStringList accessibleRows() const {
        // A view without a table interface yields a one-item marker, so the comparison fails
        // readably instead of dereferencing null.
        QAccessibleTableInterface* table = AccessibleOf(listView)->tableInterface();
        if (!table)
            return {QStringLiteral("no table interface")};
        QStringList rows;
        // Each row becomes "type: percentage" from columns 0 and 1, the form the tests expect.
        for (int row = 0; row < table->rowCount(); ++row)
            rows.append(table->cellAt(row, 0)->text(QAccessible::Name) + QStringLiteral(": ") +
                        table->cellAt(row, 1)->text(QAccessible::Name));
        return rows;
    }

    QListWidget* combList() {
        QListWidget* list = nullptr;
        find(combForm.get(), list, "CombList");
        return list;
    }

    // The dialog's item of a type as a screen reader finds it: the child of the list so named.
    QAccessibleInterface* accessibleType(int type) {
        // Matches children by accessible name rather than by index, as a screen reader finds them;
        // returns nullptr when none carries the name, which the callers check with QVERIFY.
        QAccessibleInterface* list = AccessibleOf(combList());
        const QString name = QString::fromUtf8(tarvel::TypeNames[type]);
        for (int index = 0; index < list->childCount(); ++index)
            if (QAccessibleInterface* item = list->child(index);
                item && item->text(QAccessible::Name) == name)
                return item;
        return nullptr;
    }

private slots:
    // Each test gets a fresh window, so slider values, ticks and focus carry over from no earlier
    // test.
    void init() { openWindow(); }

    void cleanup() { closeWindow(); }

    void tabVisitsEveryControlInDesignedOrder_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Tab, forwards") << Qt::Key_Tab;
        QTest::newRow("Shift+Tab, backwards") << Qt::Key_Backtab;
    }
    // The designed stops begin at BtnCalc, and going round once returns there, so BtnCalc is
    // appended. Going backwards, the stops after it come in reverse order: stops B, x, y give B,
    // x, y, B forwards and B, y, x, B backwards.
    void tabVisitsEveryControlInDesignedOrder() {
        QFETCH(Qt::Key, key);
        cbAuto->setChecked(false); // enables BtnCalc, the first stop
        // Keys only move focus inside the active window, so the test waits for activation before
        // setting focus.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        btnCalc->setFocus();

        const QStringList designed = QStringList{"BtnCalc"} + TabStopsAfterBtnCalc();
        QStringList expected = designed;
        if (key == Qt::Key_Backtab)
            std::reverse(expected.begin() + 1, expected.end());
        expected.append("BtnCalc");
        QCOMPARE(focusChain(key, int(designed.size())), expected);
    }

    // Two spelled-out names pin the exact text; the loop checks the rule for every trait: left
    // pole, dash, right pole.
    void slidersAreNamedByTheirPoles() {
        QCOMPARE(AccessibleOf(sliders[0])->text(QAccessible::Name),
                 QStringLiteral("Экстраверсия — Интроверсия"));
        QCOMPARE(AccessibleOf(sliders[13])->text(QAccessible::Name),
                 QStringLiteral("Процесс (левый) — Результат (правый)"));
        for (int trait = 0; trait < TraitCount; ++trait) {
            QAccessibleInterface* accessible = AccessibleOf(sliders[trait]);
            QCOMPARE(accessible->role(), QAccessible::Slider);
            QCOMPARE(accessible->text(QAccessible::Name),
                     QString::fromUtf8(tarvel::LeftPoleNames[trait]) + QStringLiteral(" — ") +
                         QString::fromUtf8(tarvel::RightPoleNames[trait]));
            // A slider at 0 announces that it is unrated.
            QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("нет оценки"));
        }
    }

    // End takes a slider to +4, one Left to −1, one Right to +1; the value names the pole the sign
    // leans to (the left one for negative values) and the magnitude out of 4.
    void sliderValueSaysTheLeaningPoleOfItsRow_data() {
        QTest::addColumn<int>("trait");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("trait 0, End") << 0 << Qt::Key_End << "Интроверсия, уверенность 4 из 4";
        QTest::newRow("trait 5, Left") << 5 << Qt::Key_Left << "Уступчивость, уверенность 1 из 4";
        QTest::newRow("trait 14, Right") << 14 << Qt::Key_Right << "Деклатим, уверенность 1 из 4";
    }
    void sliderValueSaysTheLeaningPoleOfItsRow() {
        QFETCH(int, trait);
        QFETCH(Qt::Key, key);
        QAccessibleInterface* accessible = AccessibleOf(sliders[trait]);
        QTest::keyClick(sliders[trait], key);
        QTEST(accessible->text(QAccessible::Value), "value");
    }

    // A screen reader setting a slider moves the window along as the keys do.
    void screenReaderSetsASlider() {
        // Setting the value through the accessible value interface moves the slider itself, so its
        // spoken value and the basis counter follow; 224 is the count counterReadsItsCaption also
        // reaches with trait 0 alone rated.
        QAccessibleValueInterface* value = AccessibleOf(sliders[0])->valueInterface();
        QVERIFY(value);
        value->setCurrentValue(-3);
        QCOMPARE(sliders[0]->value(), -3);
        QCOMPARE(AccessibleOf(sliders[0])->text(QAccessible::Value),
                 QStringLiteral("Экстраверсия, уверенность 3 из 4"));
        QCOMPARE(AccessibleOf(panel3)->text(QAccessible::Name), Counter(224));
    }

    // With nothing rated, the sixteen types share equally: 100 / 16 = 6.25 shows as 6, padded to
    // three characters, hence ":   6%".
    void resultListReadsTypesAndPercentages() {
        QAccessibleInterface* list = AccessibleOf(listView);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Вероятности типов"));
        QAccessibleTableInterface* table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Тип"));
        QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Вероятность"));
        QStringList startup;
        for (int type = 0; type < tarvel::TypeCount; ++type)
            startup.append(QString::fromUtf8(tarvel::TypeNames[type]) + QStringLiteral(":   6%"));
        QCOMPARE(accessibleRows(), startup);

        // Traits 0 to 3 at +4 leave one type, so the table shrinks to a single row at 100%.
        for (int trait = 0; trait < OneTypeTraits; ++trait)
            sliders[trait]->setValue(tarvel::MaxRating);
        // The view lays its new rows out, for screen readers too, once events run.
        QTRY_COMPARE(accessibleRows(), QStringList{QStringLiteral("Драйзер, ISFJ: 100%")});
    }

    // Rating trait 0 takes the counter from 840 influencing bases to 224, read back as the
    // accessible name.
    void counterReadsItsCaption() {
        QAccessibleInterface* counter = AccessibleOf(panel3);
        QCOMPARE(counter->role(), QAccessible::StaticText);
        QCOMPARE(counter->text(QAccessible::Name), Counter(840));
        sliders[0]->setValue(-tarvel::MaxRating);
        QCOMPARE(counter->text(QAccessible::Name), Counter(224));
    }

    // Their blank captions are left unsaid: the panels only hold the rows and the about labels.
    void blankPanelsAreNamelessContainers() {
        for (const char* name : {"Panel1", "Panel2"}) {
            QWidget* widget = nullptr;
            find(form.get(), widget, name);
            QAccessibleInterface* panel = AccessibleOf(widget);
            QVERIFY(panel->role() != QAccessible::StaticText);
            QCOMPARE(panel->text(QAccessible::Name), QString());
            // An empty panel would also pass the checks above, so each panel must hold children.
            QVERIFY(panel->childCount() > 0);
        }
    }

    // Only "Выбор" opens a menu, and says so; each is a push button named by its caption.
    void buttonSaysWhetherItOpensAMenu_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("opensMenu");
        QTest::newRow("Выбор") << "Выбор" << true;
        QTest::newRow("Сброс") << "Сброс" << false;
        QTest::newRow("Выход") << "Выход" << false;
    }
    void buttonSaysWhetherItOpensAMenu() {
        QFETCH(QString, caption);
        QPushButton* button = nullptr;
        // Picks the button by its visible text, so each data row tests one of the three; hasPopup
        // is what makes a screen reader announce a menu.
        for (QPushButton* candidate : {btnSelect, btnReset, btnExit})
            if (candidate->text() == caption)
                button = candidate;
        QVERIFY2(button, qPrintable(caption));
        QAccessibleInterface* accessible = AccessibleOf(button);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
        QTEST(bool(accessible->state().hasPopup), "opensMenu");
    }

    // A screen reader's press on "Выбор" opens the type menu, as a click does.
    void menuButtonPressOpensTheMenu() {
        // Press must be the first, default action; the menu shows only once events run, so QTRY
        // polls for it, and it is closed again afterwards.
        QAccessibleActionInterface* actions = AccessibleOf(btnSelect)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
        QVERIFY(!menu->isVisible());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void linkOpensWithoutAMouse_data() {
        QTest::addColumn<Activation>("activation");
        QTest::addColumn<int>("opened");
        QTest::newRow("Return") << Activation::ReturnKey << 1;
        QTest::newRow("Enter of the keypad") << Activation::EnterKey << 1;
        QTest::newRow("Space") << Activation::SpaceKey << 1;
        QTest::newRow("another key") << Activation::OtherKey << 0;
        QTest::newRow("a screen reader's press") << Activation::PressAction << 1;
    }
    void linkOpensWithoutAMouse() {
        QFETCH(Activation, activation);
        // The link's accessible name is the label's text, which is also the URL the activations
        // should open.
        QAccessibleInterface* link = AccessibleOf(label3);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), label3->text());
        label3->setFocus();

        // The expected list holds the label's URL as many times as the opened count: 1 gives one
        // entry and 0 an empty list, so a second opening also fails the check.
        UrlCatcher browser;
        switch (activation) {
        case Activation::ReturnKey:
            QTest::keyClick(label3, Qt::Key_Return);
            break;
        case Activation::EnterKey:
            // Keypad Enter arrives as Key_Enter with KeypadModifier, a different key from Return.
            QTest::keyClick(label3, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Activation::SpaceKey:
            QTest::keyClick(label3, Qt::Key_Space);
            break;
        case Activation::OtherKey:
            QTest::keyClick(label3, Qt::Key_A);
            break;
        case Activation::PressAction:
            QVERIFY(link->actionInterface());
            QVERIFY(link->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
            link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            break;
        }
        QFETCH(int, opened);
        QCOMPARE(browser.opened, QList<QUrl>(opened, QUrl(label3->text())));
    }

    void dialogTypeSaysItIsCheckableAndWhetherTicked_data() {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("unticked") << false;
        QTest::newRow("ticked") << true;
    }
    void dialogTypeSaysItIsCheckableAndWhetherTicked() {
        QFETCH(bool, ticked);
        // The tick is set through the widget; the accessible item must report it as a checkable
        // checkbox in the same state.
        combList()->item(CheckedType)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        QAccessibleInterface* item = accessibleType(CheckedType);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::CheckBox);
        QVERIFY(item->state().checkable);
        QCOMPARE(bool(item->state().checked), ticked);
    }

    // The first action is the default one, which a screen reader offers first.
    void dialogTypeDefaultActionTicksAndUnticks_data() {
        QTest::addColumn<bool>("tickedBefore");
        QTest::newRow("an unticked item gets ticked") << false;
        QTest::newRow("a ticked item gets unticked") << true;
    }
    void dialogTypeDefaultActionTicksAndUnticks() {
        QFETCH(bool, tickedBefore);
        QListWidgetItem* listed = combList()->item(CheckedType);
        listed->setCheckState(tickedBefore ? Qt::Checked : Qt::Unchecked);
        QAccessibleInterface* item = accessibleType(CheckedType);
        QVERIFY(item);
        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::toggleAction());
        QVERIFY(!actions->localizedActionName(actions->actionNames().value(0)).isEmpty());

        // Running the default action flips the tick both in the widget and in what the accessible
        // item reports, and must not select the item.
        actions->doAction(actions->actionNames().value(0));
        QCOMPARE(listed->checkState() == Qt::Checked, !tickedBefore);
        QCOMPARE(bool(item->state().checked), !tickedBefore);
        QVERIFY(!listed->isSelected());
    }

    // Keyboard users see where Tab has brought them; a mouse click leaves the focus where it was.
    void focusedLinkShowsAFrame() {
        // The label's image before it has focus is the reference: a mouse click on it must leave
        // focus on the list and the image unchanged, while Tab from the list must bring focus to
        // the label and change its image.
        const QImage unfocused = label3->grab().toImage();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        listView->setFocus();
        UrlCatcher browser;
        QTest::mouseClick(label3, Qt::LeftButton);
        QVERIFY(listView->hasFocus());
        QCOMPARE(label3->grab().toImage(), unfocused);
        QTest::keyClick(listView, Qt::Key_Tab);
        QVERIFY(label3->hasFocus());
        QVERIFY(label3->grab().toImage() != unfocused);
    }
};

// Creates the application the widgets need and runs each private slot as a test, with init before
// and cleanup after each one.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
