// SPDX-License-Identifier: MIT
// The presets as a user meets them: the type menu of "Выбор" with its one-type presets, and the
// combination dialog with its check marks, buttons and keys; Enter on the buttons of both windows.

#include "main_form_fixture.h"
#include "typology_tables.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace {

using tarvel::TraitCount;
using tarvel::TypeCount;

// The menu's first item and the only way into the combination dialog; chooseFromMenu looks items
// up by this exact text.
const QString Combinations = QStringLiteral("Комбинации ...");
// How menuCaptions writes a separator, so a whole menu compares as one list of strings.
const QString Separator = QStringLiteral("-");

// Type 0's preset, as the row "type 0: every trait to the left" expects.
constexpr Ratings AllLeft{-4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4};
// Every rating zero, as the sliders stand after the dialog's reset and OK.
constexpr Ratings AllZero{};
// "Драйзер, ISFJ": the right poles of traits 0 to 3 and 10 to 13, the left ones elsewhere.
constexpr Ratings Type9Preset{4, 4, 4, 4, -4, -4, -4, -4, -4, -4, 4, 4, 4, 4, -4};
// Types 0 and 1 share the left poles of traits 3, 4, 5, 7, 11, 12 and 13 and differ elsewhere.
constexpr Ratings Types0And1{0, 0, 0, -4, -4, -4, 0, -4, 0, 0, 0, -4, -4, -4, 0};

// Type indices run from 0 to TypeCount - 1 and pick the UTF-8 name from tarvel::TypeNames.
QString TypeName(int type) {
    return QString::fromUtf8(tarvel::TypeNames[type]);
}

// In index order, which is the order both the menu and the dialog's list are expected to show.
QStringList AllTypeNames() {
    QStringList names;
    for (int type = 0; type < TypeCount; ++type)
        names.append(TypeName(type));
    return names;
}

// The calculations expected from sliders that all start at 0 with automatic calculation on, one
// for each moved slider; for Types0And1 this is 7, its seven entries of -4.
int MovedFromZero(const Ratings& ratings) {
    return int(std::ranges::count_if(ratings, [](int rating) { return rating != 0; }));
}

// Values for the data-driven slots; Q_DECLARE_METATYPE below lets QTest columns and QFETCH carry
// them.
enum class Closing { CancelButton, CloseBox };
enum class EnterIn { Dialog, MainWindow };
enum class Choosing { LeftClick, RightClick, Keys };

} // namespace

Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(EnterIn)
Q_DECLARE_METATYPE(Choosing)

class PresetsTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    // Found again by object name in every init, since each test opens a fresh window; the
    // built-dialog test points combList at another dialog's list.
    QListWidget* combList = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnCombReset = nullptr;

    // The menu as a user reads it, a separator as "-".
    QStringList menuCaptions() const {
        // One string per action, so the order of separators and groups is checked along with the
        // texts.
        QStringList captions;
        for (const QAction* item : menu->actions())
            captions.append(item->isSeparator() ? Separator : item->text());
        return captions;
    }

    // Null when no item carries the caption; chooseFromMenu fails the test on that.
    QAction* menuItem(const QString& caption) const {
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->text() == caption)
                return item;
        return nullptr;
    }

    // Clicks Выбор, which has to pop the menu up.
    void openMenu() {
        click(btnSelect);
        QVERIFY(menu->isVisible());
    }

    // Clicks the centre of the item's geometry; the right button serves the test that type items
    // answer it too.
    void chooseFromMenu(const QString& caption, Qt::MouseButton button = Qt::LeftButton) {
        openMenu();
        QAction* item = menuItem(caption);
        QVERIFY2(item, qPrintable(caption));
        QTest::mouseClick(menu, button, {}, menu->actionGeometry(item).center());
    }

    // The one way into the dialog: "Комбинации ..." from the menu, whose handler runs the dialog
    // modally. drive runs inside that modal loop and has to close the dialog; one that a failed
    // check left open is closed here, so that the test ends instead of waiting.
    void inCombinationDialog(const std::function<void()>& drive) {
        // Set only inside the timer's handler, so it shows whether the modal loop ever ran.
        bool driven = false;
        QTimer driver; // stopped with this call, should the dialog never open
        driver.setSingleShot(true);
        // A zero timeout fires on the next pass of an event loop; here that is the dialog's own
        // modal loop, started by the menu handler, so drive runs while that handler still waits.
        connect(&driver, &QTimer::timeout, combForm.get(), [&] {
            driven = true;
            driveOpenDialog(drive);
            // Rejecting first ends the modal loop, so chooseFromMenu returns; QFAIL then leaves
            // only this handler.
            if (combForm->isVisible()) {
                combForm->reject();
                QFAIL("the dialog was left open");
            }
        });
        driver.start(0);
        chooseFromMenu(Combinations);
        // If the dialog never opened, no event loop ran, the timer dies unfired with this call,
        // and driven stays false.
        QVERIFY2(driven, "the dialog did not open");
    }

    void driveOpenDialog(const std::function<void()>& drive) {
        // A failed check here returns only from this function; the caller's handler then closes
        // the dialog still open.
        QVERIFY(combForm->isVisible());
        // The window system activates the new window, which gives the dialog its first focus.
        QTRY_VERIFY(combForm->isActiveWindow());
        drive();
    }

    // Rows are indexed by type, as dialogListsEveryTypeUncheckedInOneColumn checks against
    // AllTypeNames.
    QListWidgetItem* listItem(int type) const { return combList->item(type); }

    QStringList listedNames() const {
        QStringList names;
        for (int type = 0; type < combList->count(); ++type)
            names.append(listItem(type)->text());
        return names;
    }

    // Clicks the item's check box, where a click toggles the mark.
    void tick(int type) {
        // The option is built as for a checkable text item of this list, so the style reports
        // where it draws the check box; a click elsewhere on the row only makes the row current.
        QStyleOptionViewItem option;
        option.initFrom(combList);
        option.rect = combList->visualItemRect(listItem(type));
        option.features =
            QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = listItem(type)->text();
        const QRect box = combList->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                            &option, combList);
        // Item views take mouse events on their viewport, so the point is given in its
        // coordinates.
        QTest::mouseClick(combList->viewport(), Qt::LeftButton, {}, box.center());
    }

    void tick(const QList<int>& types) {
        for (int type : types)
            tick(type);
    }

    QList<int> checkedTypes() const {
        // Ascending by type, so expected lists such as {0, 1, 9} are written in that order.
        QList<int> checked;
        for (int type = 0; type < combList->count(); ++type)
            if (listItem(type)->checkState() == Qt::Checked)
                checked.append(type);
        return checked;
    }

    // Tabs on from the control that has the focus until the named one has it, then presses key.
    void pressOn(const QString& control, Qt::Key key,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The dialog cycles through four controls, the list and three buttons, so four tabs reach
        // any of them; the comparison then fails if none was reached.
        for (int tab = 0; tab < 4 && combForm->focusWidget()->objectName() != control; ++tab)
            QTest::keyClick(combForm->focusWidget(), Qt::Key_Tab);
        QCOMPARE(combForm->focusWidget()->objectName(), control);
        QTest::keyClick(combForm->focusWidget(), key, modifiers);
    }

    // The names of the window's buttons that report a click while `act` runs, in their order.
    static QStringList clickedWhile(const QWidget& window, const std::function<void()>& act) {
        // Collected in signal order, so two buttons firing would both show.
        QStringList clicked;
        // The connections use it as their context object, so they end when it is destroyed here,
        // before clicked goes out of scope.
        QObject listening; // ends the connections with this call
        for (QPushButton* button : window.findChildren<QPushButton*>())
            connect(button, &QPushButton::clicked, &listening,
                    [&clicked, button] { clicked.append(button->objectName()); });
        act();
        return clicked;
    }

    // The close box is taken through QWidget::close, which makes a visible QDialog reject, just as
    // Отмена does.
    void close(Closing way) {
        if (way == Closing::CancelButton)
            click(btnCancel);
        else
            combForm->close();
    }

    // Shared by the two cancelling tests, so each runs once per way of closing.
    static void closingWays() {
        QTest::addColumn<Closing>("way");
        QTest::newRow("Отмена") << Closing::CancelButton;
        QTest::newRow("the close box") << Closing::CloseBox;
    }

    // Hides and shows the main window to check that the menu and the dialog come through a second
    // showing unchanged.
    void showAgain() {
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    void init() {
        // The fixture's window is opened afresh here, so the pointers below belong to it alone.
        openWindow();
        find(combForm.get(), combList, "CombList");
        find(combForm.get(), btnOK, "BtnOK");
        find(combForm.get(), btnCancel, "BtnCancel");
        find(combForm.get(), btnCombReset, "BtnReset");
    }

    void cleanup() { closeWindow(); }

    void menuReadsCombinationsThenTypesInGroupsOfFour_data() {
        QTest::addColumn<int>("showingsAgain");
        QTest::newRow("at the first showing") << 0;
        QTest::newRow("after the window is hidden and shown again") << 1;
    }
    // Expected: "Комбинации ...", a separator, then the types with a separator after types 3, 7
    // and 11, so the types stand in groups of four.
    void menuReadsCombinationsThenTypesInGroupsOfFour() {
        QFETCH(int, showingsAgain);
        for (int showing = 0; showing < showingsAgain; ++showing)
            showAgain();
        QStringList expected{Combinations, Separator};
        for (int type = 0; type < TypeCount; ++type) {
            expected.append(TypeName(type));
            if (type == 3 || type == 7 || type == 11)
                expected.append(Separator);
        }
        QCOMPARE(menuCaptions(), expected);
        // The menu marks "Комбинации ..." as its default action as well.
        QCOMPARE(menu->defaultAction(), menuItem(Combinations));
    }

    // A screen reader hears the menu open by its active item, "Комбинации ...", at every opening.
    void menuOpensWithItsFirstItemActive() {
        // Twice, so an active item kept from the first opening would not pass for a fresh one.
        for (int opening = 0; opening < 2; ++opening) {
            openMenu();
            QCOMPARE(menu->activeAction(), menuItem(Combinations));
            // Moving off the item means the second opening has to make it active again.
            QTest::keyClick(menu, Qt::Key_Down);
            QVERIFY(menu->activeAction() != menuItem(Combinations));
            menu->close();
        }
    }

    void menuPopsUpBelowTheSelectButton() {
        // Room below the button for the whole menu, so the menu needs no shifting to fit.
        const QRect screen = form->screen()->availableGeometry();
        // The bottom of the button in screen coordinates; the form is then raised by its distance
        // from the top of the available area, e.g. by 300 pixels for a bottom 300 pixels down.
        const int buttonBottom = btnSelect->mapToGlobal(QPoint(0, btnSelect->height())).y();
        form->move(form->x(), form->y() - (buttonBottom - screen.top()));
        const QPoint corner = btnSelect->mapToGlobal(QPoint(0, btnSelect->height()));
        openMenu();
        // The menu's top-left corner is expected at the button's bottom-left corner.
        QCOMPARE(menu->pos(), corner);
        menu->close();
    }

    void choosingATypeSetsEverySliderToItsPole_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<Ratings>("ratings");
        QTest::newRow("type 0: every trait to the left") << 0 << AllLeft;
        QTest::newRow("type 9: traits 0 to 3 and 10 to 13 to the right") << 9 << Type9Preset;
    }
    void choosingATypeSetsEverySliderToItsPole() {
        QFETCH(int, type);
        chooseFromMenu(TypeName(type));
        QTEST(shownRatings(), "ratings");
        // A preset of one type leaves that type alone in the result list, at 100%.
        QCOMPARE(shownRows(), QStringList{TypeName(type) + QStringLiteral(": 100%")});
    }

    void typeItemsAnswerBothMouseButtonsAndTheKeyboard_data() {
        QTest::addColumn<Choosing>("how");
        QTest::newRow("left click") << Choosing::LeftClick;
        QTest::newRow("right click") << Choosing::RightClick;
        QTest::newRow("Down to the item, then Return") << Choosing::Keys;
    }
    void typeItemsAnswerBothMouseButtonsAndTheKeyboard() {
        QFETCH(Choosing, how);
        if (how == Choosing::Keys) {
            // Starting from "Комбинации ...", the first Down reaches type 0 and the tenth reaches
            // type 9.
            openMenu();
            // "Комбинации ..." is active, then types 0 to 9; Down skips the separators.
            for (int step = 0; step < 10; ++step)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            chooseFromMenu(TypeName(9),
                           how == Choosing::LeftClick ? Qt::LeftButton : Qt::RightButton);
        }
        // Every way of choosing has to close the menu.
        QVERIFY(!menu->isVisible());
        QCOMPARE(shownRatings(), Type9Preset);
    }

    void typeAlreadySetRunsNoCalculation() {
        // The second choice moves no slider, since all already stand at type 9's poles.
        chooseFromMenu(TypeName(9));
        calculations->clear();
        chooseFromMenu(TypeName(9));
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(shownRatings(), Type9Preset);
    }

    void combinationAlreadySetRunsNoCalculation() {
        // The dialog keeps its marks, so the second OK confirms types 0 and 1 again and no slider
        // moves.
        inCombinationDialog([&] {
            tick({0, 1});
            click(btnOK);
        });
        calculations->clear();
        inCombinationDialog([&] { click(btnOK); });
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(shownRatings(), Types0And1);
    }

    void presetRunsOneCalculationPerMovedSlider() {
        // Type 9's preset with traits 1, 6 and 14 at 0, so choosing type 9 moves exactly those
        // three sliders.
        Ratings threeAtZero = Type9Preset;
        threeAtZero[1] = threeAtZero[6] = threeAtZero[14] = 0;
        setSliders(threeAtZero);
        chooseFromMenu(TypeName(9));
        QCOMPARE(calculations->count(), 3);
        QCOMPARE(shownRows(), QStringList{TypeName(9) + QStringLiteral(": 100%")});
    }

    void presetLeavesTheListStaleWithoutAutomaticCalculation() {
        // Unchecks automatic calculation, which is on when the window opens.
        click(cbAuto);
        calculations->clear();
        const QStringList before = shownRows();
        chooseFromMenu(TypeName(9));
        QCOMPARE(shownRatings(), Type9Preset);
        QCOMPARE(calculations->count(), 0);
        // The sliders moved but the list still shows the old result until Расчет is clicked.
        QCOMPARE(shownRows(), before);
        click(btnCalc);
        QCOMPARE(shownRows(), QStringList{TypeName(9) + QStringLiteral(": 100%")});
    }

    void combinationsItemOpensTheDialogModally() {
        inCombinationDialog([&] {
            QCOMPARE(QApplication::activeModalWidget(), combForm.get());
            QCOMPARE(combForm->windowTitle(), QStringLiteral("Комбинации типов"));
            click(btnCancel);
        });
    }

    // Checked before any opening; equal minimum and maximum sizes keep the user from resizing it.
    void dialogIsFixedAtDesignSize() {
        QCOMPARE(combForm->size(), QSize(189, 364));
        QCOMPARE(combForm->minimumSize(), combForm->maximumSize());
    }

    void dialogListsEveryTypeUncheckedInOneColumn() {
        inCombinationDialog([&] {
            QCOMPARE(listedNames(), AllTypeNames());
            QCOMPARE(checkedTypes(), QList<int>{});
            // An item as wide as the viewport shows the list in one column.
            QCOMPARE(combList->visualItemRect(listItem(0)).width(), combList->viewport()->width());
            click(btnCancel);
        });
    }

    // The list that the dialog opens on has a name and its first row is current, which a screen
    // reader is told of once the list's own focus is; Down goes on to the second row.
    void dialogListSaysWhereItStandsOnFocus() {
        inCombinationDialog([&] {
            QCOMPARE(combForm->focusWidget(), combList);
            QCOMPARE(QAccessible::queryAccessibleInterface(combList)->text(QAccessible::Name),
                     QStringLiteral("Типы"));
            QCOMPARE(combList->currentRow(), 0);
            // Current but not selected: the first row carries the focus frame without a highlight.
            QVERIFY(!listItem(0)->isSelected());
            QTest::keyClick(combList, Qt::Key_Down);
            QCOMPARE(combList->currentRow(), 1);
            click(btnCancel);
        });
    }

    void tabGoesFromTheListThroughTheButtons() {
        inCombinationDialog([&] {
            // Starts at the list; four tabs pass the three buttons and wrap back to the list.
            QStringList visited{combForm->focusWidget()->objectName()};
            for (int step = 0; step < 4; ++step) {
                QTest::keyClick(combForm->focusWidget(), Qt::Key_Tab);
                visited.append(combForm->focusWidget()->objectName());
            }
            QCOMPARE(visited,
                     QStringList({"CombList", "BtnOK", "BtnCancel", "BtnReset", "CombList"}));
            click(btnCancel);
        });
    }

    void spaceTogglesTheCurrentType() {
        inCombinationDialog([&] {
            // A click on the row away from its check box makes the item current, unticked.
            QTest::mouseClick(combList->viewport(), Qt::LeftButton, {},
                              combList->visualItemRect(listItem(2)).center());
            QCOMPARE(checkedTypes(), QList<int>{});
            QTest::keyClick(combList, Qt::Key_Space);
            QCOMPARE(checkedTypes(), QList<int>{2});
            QTest::keyClick(combList, Qt::Key_Space);
            QCOMPARE(checkedTypes(), QList<int>{});
            click(btnCancel);
        });
    }

    void confirmedCombinationSetsSharedTraitsToTheirPole_data() {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<Ratings>("ratings");
        QTest::newRow("types 0 and 1: left poles shared, the rest differ")
            << QList<int>{0, 1} << Types0And1;
        QTest::newRow("types 0 and 2")
            << QList<int>{0, 2} << Ratings{-4, 0, 0, 0, 0, 0, 0, -4, -4, -4, -4, -4, -4, 0, 0};
        QTest::newRow("types 1 and 9: right poles shared too")
            << QList<int>{1, 9} << Ratings{4, 4, 4, 0, -4, -4, 0, -4, 0, 0, 4, 0, 0, 0, 0};
        // Trait 0 is -4 for types 0 and 2 but 0 for types 0 and 1, so it stays 0 here; trait 7 is
        // -4 in both pairs and stays -4.
        QTest::newRow("types 0, 1 and 2: a third type agreeing again does not undo a difference")
            << QList<int>{0, 1, 2} << Ratings{0, 0, 0, 0, 0, 0, 0, -4, 0, 0, 0, -4, -4, 0, 0};
        QTest::newRow("type 9 alone: its own preset") << QList<int>{9} << Type9Preset;
    }
    void confirmedCombinationSetsSharedTraitsToTheirPole() {
        QFETCH(QList<int>, types);
        QFETCH(Ratings, ratings);
        inCombinationDialog([&] {
            tick(types);
            QCOMPARE(checkedTypes(), types);
            click(btnOK);
        });
        // OK accepts the dialog, and the sliders follow only then.
        QCOMPARE(combForm->result(), int(QDialog::Accepted));
        QCOMPARE(shownRatings(), ratings);
        // From all sliders at 0, with automatic calculation on: one calculation per moved slider.
        QCOMPARE(calculations->count(), MovedFromZero(ratings));
    }

    void cancellingLeavesTheSliders_data() { closingWays(); }
    // Type 9 is set first, so any change to the sliders or any calculation would show.
    void cancellingLeavesTheSliders() {
        QFETCH(Closing, way);
        chooseFromMenu(TypeName(9));
        calculations->clear();
        inCombinationDialog([&] {
            tick({0, 1});
            close(way);
        });
        QCOMPARE(combForm->result(), int(QDialog::Rejected));
        QCOMPARE(shownRatings(), Type9Preset);
        QCOMPARE(calculations->count(), 0);
    }

    void cancellingKeepsTheChangedCheckMarks_data() { closingWays(); }
    // The first opening confirms {0, 1, 5}; the second unticks 5 and ticks 9 and then cancels; the
    // third still shows {0, 1, 9}, so cancelling does not restore the marks.
    void cancellingKeepsTheChangedCheckMarks() {
        QFETCH(Closing, way);
        inCombinationDialog([&] {
            tick({0, 1, 5});
            click(btnOK);
        });
        inCombinationDialog([&] {
            tick({5, 9});
            close(way);
        });
        inCombinationDialog([&] {
            QCOMPARE(checkedTypes(), QList<int>({0, 1, 9}));
            click(btnCancel);
        });
    }

    void secondShowingKeepsTheCheckMarks() {
        inCombinationDialog([&] {
            tick(3);
            click(btnCancel);
        });
        showAgain();
        inCombinationDialog([&] {
            QCOMPARE(combList->count(), TypeCount);
            QCOMPARE(checkedTypes(), QList<int>{3});
            click(btnCancel);
        });
    }

    // The program hands over no dialog: the window builds its own on the first opening, lists the
    // types in it as the handed-over one, and keeps it with its marks for the next opening.
    void windowBuildsTheDialogOnTheFirstOpeningAndKeepsIt() {
        // Reopens the window without a dialog handed over, so none exists before the first
        // opening.
        closeWindow();
        openWindow(CombDialog::BuiltByTheWindow);
        QCOMPARE(form->findChild<TCombForm*>(), nullptr);

        TCombForm* built = nullptr;
        // As inCombinationDialog, but the dialog is found as the active modal widget, since no
        // pointer to it exists beforehand.
        const auto inBuiltDialog = [&](const std::function<void(TCombForm&)>& drive) {
            bool driven = false;
            QTimer::singleShot(0, form.get(), [&] {
                auto* open = qobject_cast<TCombForm*>(QApplication::activeModalWidget());
                QVERIFY2(open, "no combination dialog opened");
                driven = true;
                drive(*open);
                if (open->isVisible()) {
                    open->reject();
                    QFAIL("the dialog was left open");
                }
            });
            chooseFromMenu(Combinations);
            QVERIFY2(driven, "the dialog did not open");
        };

        inBuiltDialog([&](TCombForm& open) {
            built = &open;
            QCOMPARE(open.parent(), form.get());
            QCOMPARE(open.windowTitle(), QStringLiteral("Комбинации типов"));
            // Points combList at the built dialog's list, so listedNames, checkedTypes and tick
            // read it.
            find(&open, combList, "CombList");
            QCOMPARE(listedNames(), AllTypeNames());
            QCOMPARE(checkedTypes(), QList<int>{});
            tick({0, 1});
            click(open.findChild<QPushButton*>("BtnOK"));
        });
        QCOMPARE(shownRatings(), Types0And1);

        showAgain();
        inBuiltDialog([&](TCombForm& open) {
            // The same object at the second opening, still holding the marks from the first.
            QCOMPARE(&open, built);
            QCOMPARE(combList->count(), TypeCount);
            QCOMPARE(checkedTypes(), (QList<int>{0, 1}));
            click(open.findChild<QPushButton*>("BtnCancel"));
        });
        // One dialog after two openings: the second reused the first.
        QCOMPARE(form->findChildren<TCombForm*>().size(), 1);
    }

    void resetClearsEveryCheckMarkAndKeepsTheDialogOpen() {
        inCombinationDialog([&] {
            tick({0, 1, 9});
            click(btnCombReset);
            QCOMPARE(checkedTypes(), QList<int>{});
            QVERIFY(combForm->isVisible());
            click(btnCancel);
        });
    }

    // Every entry of Type9Preset is 4 or -4, so reset and OK move each slider back to 0, one
    // calculation apiece.
    void resetThenOkSetsEverySliderToZero() {
        chooseFromMenu(TypeName(9));
        calculations->clear();
        inCombinationDialog([&] {
            tick({0, 1});
            click(btnCombReset);
            click(btnOK);
        });
        QCOMPARE(shownRatings(), AllZero);
        QCOMPARE(calculations->count(), TraitCount);
    }

    void escapeDoesNothing_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("in the list") << "CombList";
        QTest::newRow("on OK") << "BtnOK";
        QTest::newRow("on Отмена") << "BtnCancel";
        QTest::newRow("on Сброс") << "BtnReset";
    }
    // Escape leaves the dialog open and the mark on type 9 in place, whichever control has the
    // focus.
    void escapeDoesNothing() {
        QFETCH(QString, focused);
        inCombinationDialog([&] {
            tick(9);
            pressOn(focused, Qt::Key_Escape);
            QVERIFY(combForm->isVisible());
            QCOMPARE(checkedTypes(), QList<int>{9});
            click(btnCancel);
        });
    }

    // In the dialog as in the main window, neither of which has a default button.
    void enterPressesOnlyTheFocusedButton_data() {
        QTest::addColumn<EnterIn>("window");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("pressed");
        struct Case {
            EnterIn window;
            const char* focused;
            const char* pressed; // none where empty
            const char* where;
        };
        const Case cases[] = {
            {EnterIn::Dialog, "CombList", "", "in the dialog's list"},
            {EnterIn::Dialog, "BtnOK", "BtnOK", "on OK"},
            {EnterIn::Dialog, "BtnCancel", "BtnCancel", "on Отмена"},
            {EnterIn::Dialog, "BtnReset", "BtnReset", "on the dialog's Сброс"},
            {EnterIn::MainWindow, "BtnReset", "BtnReset", "on Сброс"},
            {EnterIn::MainWindow, "BtnSelect", "BtnSelect", "on Выбор"},
            {EnterIn::MainWindow, "BtnCalc", "BtnCalc", "on Расчет"},
            {EnterIn::MainWindow, "BtnExit", "BtnExit", "on Выход"},
            {EnterIn::MainWindow, "Slider0", "", "on a slider"},
            {EnterIn::MainWindow, "ListView", "", "in the result list"},
            {EnterIn::MainWindow, "CBAuto", "", "on a check box"},
        };
        // Each case runs once for Return and once for keypad Enter, 22 rows in all.
        for (const Case& row : cases)
            for (const auto& [key, keyName] :
                 {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "keypad Enter"}})
                QTest::addRow("%s, %s", row.where, keyName)
                    << row.window << QString(row.focused) << key
                    << (*row.pressed ? QStringList{row.pressed} : QStringList{});
    }
    void enterPressesOnlyTheFocusedButton() {
        QFETCH(EnterIn, window);
        QFETCH(QString, focused);
        QFETCH(Qt::Key, key);
        // Keypad Enter arrives with the keypad modifier, as a real keypad sends it.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        if (window == EnterIn::Dialog) {
            inCombinationDialog([&] {
                QTEST(clickedWhile(*combForm, [&] { pressOn(focused, key, modifiers); }),
                      "pressed");
                // OK and Отмена have already closed the dialog; after any other key it is closed
                // with Отмена.
                if (combForm->isVisible())
                    click(btnCancel);
            });
            return;
        }
        cbAuto->setChecked(false); // enables Расчет
        // The key goes to the focus widget only in the active window.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget* control = nullptr;
        find(form.get(), control, focused);
        control->setFocus();
        QTEST(clickedWhile(*form, [&] { QTest::keyClick(control, key, modifiers); }), "pressed");
        // Enter on Выбор pops the menu up, so it is closed before the next row.
        menu->close();
    }

    void dialogFirstOpensCentredOnTheScreen() {
        // Away from the centre, so that centring on the main window would show.
        form->move(form->screen()->availableGeometry().topLeft());
        inCombinationDialog([&] {
            // The offset from the centre of the screen's available area; a Manhattan length of 2
            // or less, such as (1, 1), allows for rounding.
            const QPoint offset = combForm->frameGeometry().center() -
                                  combForm->screen()->availableGeometry().center();
            QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString::number(offset.x())));
            click(btnCancel);
        });
    }

    void dialogReopensWhereTheUserLeftIt() {
        // 40 pixels right of and 30 below the available area's corner, away from the centred place
        // where the dialog first opens.
        const QPoint left = combForm->screen()->availableGeometry().topLeft() + QPoint(40, 30);
        inCombinationDialog([&] {
            // As the window system reports a drag of the title bar.
            combForm->windowHandle()->setFramePosition(left);
            // The move comes back through the window system's events, so the position is polled
            // until it arrives.
            QTRY_COMPARE(combForm->pos(), left);
            click(btnCancel);
        });
        inCombinationDialog([&] {
            // The second opening shows the dialog where it was left, with no centring again.
            QCOMPARE(combForm->pos(), left);
            click(btnCancel);
        });
    }
};

QTEST_MAIN(PresetsTest)
#include "presets_test.moc"
