// SPDX-License-Identifier: MIT
// The main window as a user meets it: the view at start-up, the trait rows, automatic and manual
// calculation, reset, the link of the about panel and the exit.

#include "main_form_fixture.h"
#include "pixels.h"
#include "typology_tables.h"
#include "url_catcher.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <array>

namespace {

using tarvel::TraitCount;

// The counter's caption when every one of the 840 bases counts, as at start-up and after a reset;
// it reads the same as Counter(840).
const QString AllBasesCounter = QStringLiteral("Число влияющих базисов: 840 из 840");

// A result row as the list shows it: the type's name and, after a colon, its percentage.
QString Row(int type, const char* percent) {
    // `type` indexes tarvel::TypeNames, and `percent` is passed as the list shows it, padded to
    // the same width, as in "  6%" or " 12%". The colon joins them the way shownRows() joins the
    // two columns, so the two can be compared directly.
    return QString::fromUtf8(tarvel::TypeNames[type]) + QStringLiteral(": ") +
           QString::fromUtf8(percent);
}

// One row for each type, in the order given, all at one percentage. Lists from several calls are
// joined with + to make a whole list in display order, top row first.
QStringList Rows(std::initializer_list<int> types, const char* percent) {
    QStringList rows;
    for (int type : types)
        rows.append(Row(type, percent));
    return rows;
}

// The darkest pixel of a widget as drawn: for a label, the colour of its text.
QColor InkOf(QWidget* widget) {
    // Grabbing renders the widget as it appears on screen, so the check reads the text's colour as
    // drawn rather than the colour a palette or style sheet asks for.
    const QImage image = widget->grab().toImage();
    // Starting at white means a widget with nothing darker than white yields white.
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = image.pixelColor(x, y);
    // The comparison is strict, so among pixels of equal lightness the first one found, scanning
    // row by row from the top, is kept.
    return darkest;
}

} // namespace

// Private inheritance keeps the fixture's members for the test alone. Each test function gets a
// fresh window from init(), and cleanup() closes it and forgets its settings.
class MainFormTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    // Other controls are clicked as the fixture clicks them; a check box on its indicator.
    using MainFormFixture::click;
    // Overload resolution picks this version for a QCheckBox* and the fixture's click(QWidget*)
    // for any other control. The click lands on the indicator's centre as the style lays it out.
    static void click(QCheckBox* box) {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
    }

    // A row is neutral when neither pole is bold and its slider's selection is empty, that is, it
    // starts where it ends. The default of -1 matches no trait, so every row is checked.
    void verifyRowsNeutral(int exceptTrait = -1) const {
        for (int trait = 0; trait < TraitCount; ++trait) {
            if (trait == exceptTrait)
                continue;
            QVERIFY2(!leftPoles[trait]->font().bold(), qPrintable(leftPoles[trait]->text()));
            QVERIFY2(!rightPoles[trait]->font().bold(), qPrintable(rightPoles[trait]->text()));
            QCOMPARE(sliders[trait]->SelStart(), sliders[trait]->SelEnd());
        }
    }

    // Every type at the same "  6%", in type order, as the list shows them before any rating.
    QStringList startupRows() const {
        QStringList rows;
        for (int type = 0; type < tarvel::TypeCount; ++type)
            rows.append(Row(type, "  6%"));
        return rows;
    }

private slots:
    // QtTest runs this before each test function, so no test inherits the sliders, switches or
    // list of another.
    void init() { openWindow(); }

    // closeWindow() defaults to Settings::Forgotten, so the settings folder goes with the window.
    void cleanup() { closeWindow(); }

    void startupListsEveryTypeAtSixPercent() { QCOMPARE(shownRows(), startupRows()); }

    void startupCounterShowsAllBases() { QCOMPARE(counterText(), AllBasesCounter); }

    // "Расчет" starts disabled because automatic calculation starts checked; unchecking it enables
    // the button. The icon sizes are compared to show that the native window carries the widget's
    // icon.
    void startupCommandsAndTitle() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        QVERIFY(!btnCalc->isEnabled());
        QVERIFY(cbAuto->isChecked());
        QVERIFY(!cbLight->isChecked());
        QVERIFY(!form->windowIcon().isNull());
        QVERIFY(form->windowHandle() != nullptr);
        QCOMPARE(form->windowHandle()->icon().availableSizes(),
                 form->windowIcon().availableSizes());
    }

    // Every slider starts at 0, and no pole is bold and no selection is drawn.
    void startupRowsAreNeutral() {
        for (TTrackBar* slider : sliders)
            QCOMPARE(slider->value(), 0);
        verifyRowsNeutral();
    }

    // The menu bar stands above the designed client area, as a Windows menu bar stands outside
    // it: the window grows by the bar's height.
    void clientAreaIsFixedAtDesignSizeBelowTheMenuBar() {
        // The central widget is the designed 716 by 439 client area.
        QWidget* client = form->centralWidget();
        QCOMPARE(client->size(), QSize(716, 439));
        // QRect::bottom() is inclusive (top + height - 1), so the +1 puts the client area directly
        // under the bar, with no gap and no overlap.
        QCOMPARE(client->geometry().top(), form->menuBar()->geometry().bottom() + 1);
        QVERIFY(form->menuBar()->height() > 0);
        QCOMPARE(form->size(), QSize(716, 439 + form->menuBar()->height()));
        // An equal minimum and maximum size means the window cannot be resized.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        // These geometries are in the client area's coordinates: the button spans x 654 to 713 and
        // y 412 to 436.
        QCOMPARE(btnExit->geometry(), QRect(654, 412, 60, 25));
    }

    // The designed 8 points in a face that scales with the display, as a bitmap face cannot.
    void windowFontScalesAtTheDesignedSize() {
        // QFontInfo reports the family actually resolved, not the one requested, so a fallback to
        // a bitmap face would fail the check.
        const QFont font = form->font();
        QCOMPARE(font.pointSize(), 8);
        QVERIFY2(QFontDatabase::isSmoothlyScalable(QFontInfo(font).family()),
                 qPrintable(QFontInfo(font).family()));
#ifdef _WIN32
        QVERIFY(font.family() != QStringLiteral("MS Sans Serif"));
#endif
    }

    // The window can be minimised and closed but not maximised, which suits its fixed size.
    void fixedWindowOffersNoMaximizeButton() {
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    // Centres of odd sizes round by a pixel. A Manhattan length of at most 2 therefore allows an
    // offset of (1, 1) but not (3, 0).
    void windowOpensCentred() {
        const QPoint offset =
            form->frameGeometry().center() - form->screen()->availableGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString::number(offset.x())));
    }

    // The percentage column is 80 wide and the type column takes the rest. With a viewport 400
    // wide, for example, column 0 would be 320.
    void resultColumnsAsDesigned() {
        const QTreeWidgetItem* header = listView->headerItem();
        QCOMPARE(header->text(0), QStringLiteral("Тип"));
        QCOMPARE(header->text(1), QStringLiteral("Вероятность"));
        QCOMPARE(listView->columnWidth(1), 80);
        QCOMPARE(listView->columnWidth(0) + 80, listView->viewport()->width());
        // Sorting stays off, so the list keeps the order the calculation produced.
        QVERIFY(!listView->isSortingEnabled());
        // Masking to the horizontal flags means the vertical alignment the row also carries does
        // not matter.
        QCOMPARE(listView->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
    }

    // Waiting for the window to become active guarantees that a focus widget exists. Since
    // "Расчет" starts disabled, the first focus must already be the first stop after it, Slider0.
    void tabVisitsControlsInDesignedOrder() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QStringList visited{QApplication::focusWidget()->objectName()};
        QStringList expected = TabStopsAfterBtnCalc();
        // Of the 23 stops, 15 are sliders and 8 other controls. After CBLight, Tab must wrap to
        // Slider0 and skip the disabled "Расчет" again, so 23 tabs give 24 names.
        expected.append(expected.front()); // and round again
        for (qsizetype step = 1; step < expected.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited, expected);
    }

    // A positive position bolds the right pole and selects from 0 up to the position. A negative
    // one bolds the left pole and selects from the position up to 0.
    void leaningSliderWithHighlighting_data() {
        QTest::addColumn<int>("trait");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("leftBold");
        QTest::addColumn<bool>("rightBold");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::newRow("+2 on trait 3") << 3 << 2 << false << true << 0 << 2;
        QTest::newRow("-3 on trait 0") << 0 << -3 << true << false << -3 << 0;
        QTest::newRow("+4 on trait 14") << 14 << 4 << false << true << 0 << 4;
    }
    // Highlighting starts unchecked, so it is checked first, before the selection can be drawn.
    // Every other row must stay neutral.
    void leaningSliderWithHighlighting() {
        QFETCH(int, trait);
        QFETCH(int, position);
        click(cbLight);
        sliders[trait]->setValue(position);
        QTEST(leftPoles[trait]->font().bold(), "leftBold");
        QTEST(rightPoles[trait]->font().bold(), "rightBold");
        QTEST(sliders[trait]->SelStart(), "selStart");
        QTEST(sliders[trait]->SelEnd(), "selEnd");
        verifyRowsNeutral(trait);
    }

    // Returning to 0 clears both the bold pole and the selection.
    void sliderBackAtZeroShowsBothPolesRegular() {
        click(cbLight);
        sliders[5]->setValue(-2);
        sliders[5]->setValue(0);
        verifyRowsNeutral();
    }

    // Unchecking highlighting clears every selection, but the bold poles stay, because they follow
    // the positions, not the switch.
    void uncheckingHighlightingClearsAllSelectionsKeepingBold() {
        click(cbLight);
        setSliders({2, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
        click(cbLight);
        for (TTrackBar* slider : sliders)
            QCOMPARE(slider->SelStart(), slider->SelEnd());
        QVERIFY(rightPoles[0]->font().bold());
        QVERIFY(leftPoles[2]->font().bold());
        QVERIFY(rightPoles[14]->font().bold());
    }

    // While highlighting is off, setting the sliders draws no selection. Checking it then draws
    // the selections of all three moved rows at once.
    void checkingHighlightingShowsAllSelectionsAtOnce() {
        setSliders({2, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
        QCOMPARE(sliders[0]->SelEnd(), 0);
        click(cbLight);
        QCOMPARE(sliders[0]->SelEnd(), 2);
        QCOMPARE(sliders[2]->SelStart(), -3);
        QCOMPARE(sliders[14]->SelEnd(), 4);
    }

    // In both cases every slider moves to the same end, so every left pole or every right pole
    // turns bold.
    void boldPoleLabelKeepsItsEdgeAtTheSlider_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("left poles grow to the left") << -4;
        QTest::newRow("right poles grow to the right") << 4;
    }
    // The widths are recorded before any slider moves. The bold label must be wider, with its left
    // pole's right edge held at x 150, or its right pole's left edge held at x 300.
    void boldPoleLabelKeepsItsEdgeAtTheSlider() {
        QFETCH(int, position);
        std::array<int, TraitCount> regularWidths{};
        for (int trait = 0; trait < TraitCount; ++trait) {
            QLabel* pole = position < 0 ? leftPoles[trait] : rightPoles[trait];
            regularWidths[trait] = pole->width();
            sliders[trait]->setValue(position);
        }
        for (int trait = 0; trait < TraitCount; ++trait) {
            QLabel* pole = position < 0 ? leftPoles[trait] : rightPoles[trait];
            QVERIFY(pole->font().bold());
            QVERIFY2(pole->width() > regularWidths[trait], qPrintable(pole->text()));
            if (position < 0)
                QCOMPARE(pole->x() + pole->width(), 150);
            else
                QCOMPARE(pole->x(), 300);
        }
    }

    // Turned bold and back, as every key press on a slider turns it: the label takes the size of
    // its text in the font it has each time.
    void poleLabelFitsItsTextAtEveryTurn() {
        // Going 4, 0, 4, 0 checks the shrink back to regular as well as the growth to bold. The
        // size equals the size hint at each turn.
        QLabel* pole = rightPoles[0];
        for (const int position : {4, 0, 4, 0}) {
            sliders[0]->setValue(position);
            QCOMPARE(pole->font().bold(), position > 0);
            QCOMPARE(pole->size(), pole->sizeHint());
        }
    }

    // With automatic calculation on, a reset calculates once for each slider it moves back, plus
    // once more; three sliders off 0 therefore give 4. With automatic calculation off, it
    // calculates only once.
    void reset_data() {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<int>("expectedCalculations");
        QTest::newRow("all at 0") << true << Ratings{} << 1;
        QTest::newRow("three off 0, automatic calculation")
            << true << Ratings{-4, 0, 0, 0, 0, 2, 0, 0, 0, 1} << 4;
        QTest::newRow("three off 0, manual calculation")
            << false << Ratings{-4, 0, 0, 0, 0, 2, 0, 0, 0, 1} << 1;
    }
    // Unchecking cbAuto itself calculates once, but setSliders() clears the spy afterwards, so
    // only the reset's calculations are counted.
    void reset() {
        QFETCH(bool, automatic);
        QFETCH(Ratings, ratings);
        if (!automatic)
            click(cbAuto);
        setSliders(ratings);
        click(btnReset);
        QTEST(int(calculations->count()), "expectedCalculations");
        for (TTrackBar* slider : sliders)
            QCOMPARE(slider->value(), 0);
        QCOMPARE(shownRows(), startupRows());
        QCOMPARE(counterText(), AllBasesCounter);
        verifyRowsNeutral();
    }

    // A key click is a press and a release, and each of them calculates, which gives 2. At +1 on
    // trait 2, 224 bases count.
    void keyStepCalculatesOnStepAndOnRelease() {
        QTest::keyClick(sliders[2], Qt::Key_Right);
        QCOMPARE(sliders[2]->value(), 1);
        QCOMPARE(calculations->count(), 2);
        QCOMPARE(counterText(), Counter(224));
    }

    // A key step tells the view of each row whose text changed, once, and of no other; its
    // release, which changes nothing, tells it of none.
    void keyStepNotifiesEachChangedRowOnce_data() {
        // In the third row the slider already stands at +4, so Right cannot move it: no row
        // changes and no dataChanged is expected.
        QTest::addColumn<Ratings>("start");
        QTest::addColumn<int>("trait");
        QTest::newRow("every row changes") << Ratings{} << 2;
        QTest::newRow("some rows change") << Ratings{-4, 3, 0, 0, 2} << 5;
        QTest::newRow("a slider at its end moves nothing") << Ratings{0, 0, 4} << 2;
    }
    // The rows whose text differs after the press are counted and compared with the dataChanged
    // signals. The release is sent separately to show that it adds no signal and leaves the list
    // as it was.
    void keyStepNotifiesEachChangedRowOnce() {
        QFETCH(Ratings, start);
        QFETCH(int, trait);
        setSliders(start);
        const QStringList before = shownRows();
        QSignalSpy changes(listView->model(), &QAbstractItemModel::dataChanged);
        QTest::keyPress(sliders[trait], Qt::Key_Right);
        QStringList after = shownRows();
        QCOMPARE(after.size(), before.size());
        int changed = 0;
        for (qsizetype row = 0; row < after.size(); ++row)
            changed += after[row] != before[row] ? 1 : 0;
        QCOMPARE(changes.count(), changed);
        QTest::keyRelease(sliders[trait], Qt::Key_Right);
        QCOMPARE(changes.count(), changed);
        QCOMPARE(shownRows(), after);
    }

    // Each click on the switch calculates once. Unchecking it enables "Расчет", and checking it
    // again disables the button.
    void automaticCalculationSwitch_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("calcEnabled");
        QTest::newRow("unchecked") << 1 << true;
        QTest::newRow("checked again") << 2 << false;
    }
    void automaticCalculationSwitch() {
        QFETCH(int, clicks);
        for (int done = 0; done < clicks; ++done)
            click(cbAuto);
        QCOMPARE(calculations->count(), clicks);
        QTEST(btnCalc->isEnabled(), "calcEnabled");
    }

    // The uncheck itself calculates, so the spy is cleared before Home moves slider 0 to -4. The
    // pole still turns bold, but the list and the counter keep their start-up text.
    void listStaysStaleWithoutAutomaticCalculation() {
        click(cbAuto);
        calculations->clear();
        QTest::keyClick(sliders[0], Qt::Key_Home);
        QCOMPARE(calculations->count(), 0);
        QVERIFY(leftPoles[0]->font().bold());
        QCOMPARE(shownRows(), startupRows());
        QCOMPARE(counterText(), AllBasesCounter);
    }

    // This is the same rating as the first worked case, so pressing "Расчет" must show that case's
    // eight tied rows and 224 bases.
    void calcButtonShowsTheSliders() {
        click(cbAuto);
        QTest::keyClick(sliders[0], Qt::Key_Home);
        calculations->clear();
        click(btnCalc);
        QCOMPARE(calculations->count(), 1);
        QCOMPARE(shownRows(), Rows({0, 2, 4, 6, 8, 10, 12, 14}, " 12%"));
        QCOMPARE(counterText(), Counter(224));
    }

    // Aggregate initialisation leaves every trait not listed at 0, so Ratings{-4} moves only trait
    // 0. Each row lists the whole result from the top; rows sharing a percentage appear in the
    // order given.
    void workedCases_data() {
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("bases");
        QTest::newRow("trait 0 at -4: the left pole's eight types tie")
            << Ratings{-4} << Rows({0, 2, 4, 6, 8, 10, 12, 14}, " 12%") << 224;
        QTest::newRow("trait 0 at +1")
            << Ratings{1}
            << Rows({1, 3, 5, 7, 9, 11, 13, 15}, "  7%") + Rows({0, 2, 4, 6, 8, 10, 12, 14}, "  5%")
            << 224;
        QTest::newRow("traits 0 to 3 at +4: one type")
            << Ratings{4, 4, 4, 4} << Rows({9}, "100%") << 1;
        QTest::newRow("traits 0 to 2 at +4, +4, +3")
            << Ratings{4, 4, 3} << Rows({1, 9}, " 38%") + Rows({5, 15}, " 12%") << 8;
        QTest::newRow("traits 0 to 2 at +3, +2, +1: unequal scores at one percentage")
            << Ratings{3, 2, 1}
            << Rows({1, 9}, " 13%") + Rows({5, 15}, " 10%") + Rows({7, 13}, "  8%") +
                   Rows({3, 11}, "  6%") + Rows({2, 10}, "  4%") + Rows({4, 6, 12, 14}, "  3%") +
                   Rows({0, 8}, "  2%")
            << 8;
        QTest::newRow("trait 0 at +4 and trait 4 at -2")
            << Ratings{4, 0, 0, 0, -2} << Rows({1, 5, 9, 15}, " 16%") + Rows({3, 7, 11, 13}, "  9%")
            << 48;
        // fill() sets all fifteen positions, so the array needs no initialiser.
        Ratings allAtPlus3;
        allAtPlus3.fill(3);
        QTest::newRow("all at +3: a positive score that rounds to 0")
            << allAtPlus3
            << Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "  7%") + Rows({0}, "  0%")
            << 840;
        Ratings allAtMinus4;
        allAtMinus4.fill(-4);
        QTest::newRow("all at -4") << allAtMinus4 << Rows({0}, "100%") << 840;
    }
    void workedCases() {
        QFETCH(Ratings, ratings);
        QFETCH(int, bases);
        setSliders(ratings);
        QTEST(shownRows(), "rows");
        QCOMPARE(counterText(), Counter(bases));
    }

    // Each run shows its result afresh, also when the ratings did not change: no row stays
    // selected or current, and every row carries its percentage right-aligned.
    void calculationShowsAFreshList_data() {
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<bool>("toggleAutomatic");
        QTest::newRow("a slider step: the list shrinks to one row") << Ratings{4, 4, 4, 4} << false;
        QTest::newRow("back to all at 0: the list grows again") << Ratings{} << false;
        QTest::newRow("the automatic switch: the same ratings again") << Ratings{} << true;
    }
    // The sliders are first set so that the list has several rows. The current row is set with
    // NoUpdate, so nothing is selected.
    void calculationShowsAFreshList() {
        QFETCH(Ratings, ratings);
        QFETCH(bool, toggleAutomatic);
        setSliders({4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1});
        // A current row without a selection: a selected row would choose its type, which stays.
        listView->selectionModel()->setCurrentIndex(listView->model()->index(1, 0),
                                                    QItemSelectionModel::NoUpdate);
        QVERIFY(listView->currentItem());
        // Toggling cbAuto calculates again with the ratings unchanged. Setting the sliders
        // calculates with new ones.
        if (toggleAutomatic)
            click(cbAuto);
        else
            setSliders(ratings);
        // After either kind of run, no row is selected or current, and every row of the new list
        // is right-aligned.
        QCOMPARE(listView->selectedItems(), QList<QTreeWidgetItem*>{});
        QVERIFY(!listView->currentIndex().isValid());
        for (int row = 0; row < listView->topLevelItemCount(); ++row)
            QCOMPARE(listView->topLevelItem(row)->textAlignment(1) & Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
    }

    void resultBarsFollowThePercentages_data() {
        QTest::addColumn<Ratings>("ratings");
        QTest::newRow("seven percentages, 13 down to 2") << Ratings{3, 2, 1};
        Ratings allAtPlus3;
        allAtPlus3.fill(3);
        QTest::newRow("a row at 0%") << allAtPlus3;
    }
    // The bars are measured in the percentage column only, over the viewport's full height.
    void resultBarsFollowThePercentages() {
        QFETCH(Ratings, ratings);
        setSliders(ratings);

        const QImage image = listView->viewport()->grab().toImage();
        const QRect column(listView->columnViewportPosition(1), 0, listView->columnWidth(1),
                           listView->viewport()->height());
        // Every bar starts at its cell's leading edge: the first colour across the first cell's
        // middle that is not its background.
        const QRect firstCell =
            listView->visualItemRect(listView->topLevelItem(0)).intersected(column);
        // The background is sampled at the first cell's top-left corner, and the bar colour is the
        // first different pixel along the cell's middle row.
        const QColor background = image.pixelColor(firstCell.topLeft());
        QColor barColour;
        for (int x = firstCell.left(); x <= firstCell.right() && !barColour.isValid(); ++x)
            if (const QColor pixel = image.pixelColor(x, firstCell.center().y());
                pixel != background)
                barColour = pixel;
        QList<int> percents;
        QList<qsizetype> lengths;
        for (int row = 0; row < listView->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = listView->topLevelItem(row);
            // chopped(1) drops the percent sign before the number is read.
            percents.append(item->text(1).chopped(1).toInt());
            const QRect cell = listView->visualItemRect(item).intersected(column);
            // The count ColumnsWith returns for the bar colour within the cell is taken as the
            // bar's length.
            lengths.append(ColumnsWith(image, barColour, cell).size());
        }
        // The first row must show a bar. This also means a bar colour was found.
        QVERIFY(lengths.first() > 0);
        // Cross-multiplying avoids rounding. With a first row of 13% at 26 pixels, a row at 2%
        // expects 4 pixels: 3 gives |39 - 52| = 13, which is at most 13 and passes, while 2 fails.
        for (qsizetype row = 0; row < lengths.size(); ++row) {
            // In proportion to the first row's bar, within a pixel.
            QVERIFY2(qAbs(lengths[row] * percents.first() - lengths.first() * percents[row]) <=
                         percents.first(),
                     qPrintable(QString::number(row)));
            // A row has no bar exactly when its percentage is 0.
            QCOMPARE(lengths[row] == 0, percents[row] == 0);
        }
    }

    // Hovering shows what a slider's position means, in the words a screen reader says.
    void sliderToolTipSaysItsValueInWords_data() {
        // The last three words name the level out of 4, and a position of 0 reads as no rating.
        QTest::addColumn<int>("trait");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("right pole") << 1 << 3 << "Сенсорика, уверенность 3 из 4";
        QTest::newRow("left pole") << 1 << -3 << "Интуиция, уверенность 3 из 4";
        QTest::newRow("full strength") << 14 << 4 << "Деклатим, уверенность 4 из 4";
        QTest::newRow("back at 0") << 0 << 0 << "нет оценки";
    }
    void sliderToolTipSaysItsValueInWords() {
        QFETCH(int, trait);
        QFETCH(int, position);
        // Moving to 2 first means every position in the data is a change, including 0, which is
        // the start-up value.
        sliders[trait]->setValue(2);
        sliders[trait]->setValue(position);
        QTEST(sliders[trait]->toolTip(), "toolTip");
    }

    // End moves the slider to +4. Left then steps it back to +3, and the tooltip follows each key.
    void sliderToolTipFollowsTheKeys() {
        QTest::keyClick(sliders[4], Qt::Key_End);
        QCOMPARE(sliders[4]->toolTip(), QStringLiteral("Предусмотрительность, уверенность 4 из 4"));
        QTest::keyClick(sliders[4], Qt::Key_Left);
        QCOMPARE(sliders[4]->toolTip(), QStringLiteral("Предусмотрительность, уверенность 3 из 4"));
    }

    // The object name is printed when a tooltip is missing, so a failure names the control.
    void commandsAndCounterHaveToolTips() {
        for (const QWidget* control :
             {static_cast<QWidget*>(btnCalc), static_cast<QWidget*>(btnReset),
              static_cast<QWidget*>(btnExit), static_cast<QWidget*>(btnSelect),
              static_cast<QWidget*>(panel3)})
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }

    // An arrow at the button's trailing end, beyond where its caption would reach if centred.
    void selectButtonShowsThatItOpensAMenu() {
#ifdef _WIN32
        QSKIP("The Windows styles draw the menu arrow through the system's theme, which is wine's "
              "here: not measured on Windows itself");
#endif
        // A centred caption ends at half the width plus half its advance. A button 100 wide with a
        // caption of 40 would end at x 70.
        const QImage shown = btnSelect->grab().toImage();
        const int captionEnd =
            (shown.width() + btnSelect->fontMetrics().horizontalAdvance(btnSelect->text())) / 2;
        const int bevel = 3;
        // The strip starts one pixel past the caption and stays 3 pixels inside each edge, to keep
        // the bevel out of the measurement.
        const QRect end(QPoint(captionEnd + 1, bevel),
                        QPoint(shown.width() - 1 - bevel, shown.height() - 1 - bevel));
        QVERIFY(end.width() > 0);
        // The face colour is read at the strip's top-right corner. Something in the strip must
        // stand out from it by at least MinGraphicContrast.
        const QColor face = shown.pixelColor(end.right(), end.top());
        QVERIFY(StrongestContrastIn(shown, end, face) >= MinGraphicContrast);
    }

    void aboutPanelLabelsInTheirColours_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underlined");
        QTest::newRow("the title, black and bold") << "Label2" << QColor(0, 0, 0) << true << false;
        QTest::newRow("the credits, grey") << "Label1" << QColor(128, 128, 128) << false << false;
        QTest::newRow("the link, blue and underlined")
            << "Label3" << QColor(0, 0, 255) << false << true;
    }
    // Each label is found by its object name. The darkest drawn pixel must equal the colour
    // exactly.
    void aboutPanelLabelsInTheirColours() {
        QFETCH(QString, label);
        QLabel* shown = nullptr;
        find(form.get(), shown, label);
        QTEST(InkOf(shown), "colour");
        QTEST(shown->font().bold(), "bold");
        QTEST(shown->font().underline(), "underlined");
    }

    void linkOpensTheAddressItShows() {
        UrlCatcher browser;
        QTest::mouseClick(label3, Qt::LeftButton);
        // Exactly one address must be opened, the one the label shows as its text.
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(label3->text())});
    }

    // The rows are recorded trait by trait: slider, left pole, right pole.
    void destructionFreesTheRowsInCreationOrder() {
        QStringList freed;
        QStringList created;
        for (int trait = 0; trait < TraitCount; ++trait)
            for (QWidget* control :
                 {static_cast<QWidget*>(sliders[trait]), static_cast<QWidget*>(leftPoles[trait]),
                  static_cast<QWidget*>(rightPoles[trait])}) {
                created.append(control->objectName());
                // The name is copied when the connection is made, so the handler needs nothing
                // from the object being destroyed. The list it appends to outlives closeWindow().
                connect(control, &QObject::destroyed, this,
                        [&freed, name = control->objectName()] { freed.append(name); });
            }
        // cleanup() calls closeWindow() again afterwards; resetting pointers that are already
        // empty does nothing.
        closeWindow();
        QCOMPARE(freed, created);
    }

    // The window is only hidden: form still owns it, so isVisible() can be called on it.
    void exitButtonClosesTheWindow() {
        click(btnExit);
        QVERIFY(!form->isVisible());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test function. The moc file
// supplies the meta-object for a Q_OBJECT class declared in this .cpp.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
