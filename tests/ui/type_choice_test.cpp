// SPDX-License-Identifier: MIT
// A type chosen in the result list, as a user meets it: the marks and underlines on the trait
// rows, the summary on the type's row, how the choice follows the type and how it ends, and the
// descriptions of the poles.

#include "TraitMark.h"
#include "TypeChoice.h"
#include "main_form_fixture.h"
#include "pixels.h"
#include "tooltips.h"
#include "typology_tables.h"

#include <QAccessible>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

namespace {

using tarvel::TraitAgreement;
using tarvel::TraitCount;

// Indexes into tarvel::TypeNames, which match the rows of the list as it first stands:
// choiceFollowsTheTypeThroughAResort finds Гюго at row 2 before any sliders move.
constexpr int Gugo = 2;      // "Гюго, ESFJ"
constexpr int Quixote = 0;   // "Дон Кихот, ENTP", the left pole of every trait
constexpr int Dreiser = 9;   // "Драйзер, ISFJ"
constexpr int Napoleon = 10; // "Наполеон, ESFP"

// Items are looked up in the list by exactly this text.
QString NameOf(int type) {
    return QString::fromUtf8(tarvel::TypeNames[type]);
}

// Ratings under which the summary of Гюго reads as in the README: five of six agree.
const Ratings MixedForGugo{-3, -2, 1, 2, 1, 0, 0, -1};

// How a clear is done.
enum class Clearing { EscapeKey, EmptyAreaClick, ResetButton, TypeLeavesList };

// The pixels of a drawn widget that differ from its background, the colour at its corner.
QSet<QPoint> InkOf(const QImage& image) {
    // The background is taken from the top-left pixel, so a drawing that covered that corner would
    // be measured against the wrong colour.
    QSet<QPoint> ink;
    const QColor background = image.pixelColor(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                ink.insert(QPoint(x, y));
    return ink;
}

// The ink pixel that stands out most from the background.
QColor BoldestInk(const QImage& image) {
    // Starting from the background means an image with no ink gives the background back.
    const QColor background = image.pixelColor(0, 0);
    QColor boldest = background;
    for (const QPoint& point : InkOf(image)) {
        const QColor colour = image.pixelColor(point);
        // Boldness is the sum of the lightness difference and the saturation difference from the
        // background, so a strongly coloured pixel can beat a merely darker one.
        if (qAbs(colour.lightness() - background.lightness()) +
                qAbs(colour.hslSaturation() - background.hslSaturation()) >
            qAbs(boldest.lightness() - background.lightness()) +
                qAbs(boldest.hslSaturation() - background.hslSaturation()))
            boldest = colour;
    }
    return boldest;
}

// Whether one pixel row of the label is drawn in its text colour across most of its width in one
// stroke, as an underline is and no letters are.
bool HasUnderline(QLabel* label) {
    // A pixel row counts only if its text-coloured columns form one unbroken run covering at least
    // 80% of the width: a 50-pixel label needs 40 such columns, because 40 * 10 >= 50 * 8.
    const QImage image = label->grab().toImage();
    const QColor ink = label->palette().color(QPalette::WindowText);
    for (int y = 0; y < image.height(); ++y) {
        const QList<int> columns = ColumnsWith(image, ink, QRect(0, y, image.width(), 1));
        if (RunsIn(columns) == 1 && columns.size() * 10 >= image.width() * 8)
            return true;
    }
    return false;
}

} // namespace

// Lets Clearing be a column of a QTest data table.
Q_DECLARE_METATYPE(Clearing)

class TypeChoiceTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    // Found by object name in init() for each test, since each test opens a new window.
    TTypeChoice* choice = nullptr;
    // One mark per trait row, filled in init(); the helpers below dereference every entry.
    std::array<TTraitMark*, TraitCount> marks{};

    // Returns nullptr when the type has dropped out of the list, which TypeLeavesList relies on.
    QTreeWidgetItem* itemOf(int type) const {
        const QList<QTreeWidgetItem*> found = listView->findItems(NameOf(type), Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }

    // Chooses as a user does, with a click at the row's centre in viewport coordinates.
    void choose(int type) {
        QTreeWidgetItem* item = itemOf(type);
        QVERIFY2(item, qPrintable(NameOf(type)));
        QTest::mouseClick(listView->viewport(), Qt::LeftButton, {},
                          listView->visualItemRect(item).center());
    }

    // The marks trait by trait: 'A' agrees, 'C' contradicts, '.' open, ' ' none.
    QString shownMarks() const {
        // One character per trait, for example "ACAAA..A.......": trait 0 agrees, trait 1
        // contradicts, and the rest are open apart from trait 7.
        QString shown;
        for (const TTraitMark* mark : marks) {
            const std::optional<TraitAgreement> agreement = mark->Agreement();
            shown += !agreement                                  ? u' '
                     : *agreement == TraitAgreement::Agrees      ? u'A'
                     : *agreement == TraitAgreement::Contradicts ? u'C'
                                                                 : u'.';
        }
        return shown;
    }

    // The underlined pole trait by trait: 'L' left, 'R' right, '-' none, '2' both.
    QString shownUnderlines() const {
        // Both poles underlined shows as '2', so a row that wrongly underlines both is not
        // mistaken for either pole.
        QString shown;
        for (int trait = 0; trait < TraitCount; ++trait) {
            const bool left = leftPoles[trait]->font().underline();
            const bool right = rightPoles[trait]->font().underline();
            shown += left && right ? u'2' : left ? u'L' : right ? u'R' : u'-';
        }
        return shown;
    }

    QStringList selectedTypes() const {
        QStringList names;
        for (const QTreeWidgetItem* item : listView->selectedItems())
            names.append(item->text(0));
        return names;
    }

    // The rows that carry a tooltip, as "name: tooltip", the tooltip read without its line breaks.
    QStringList rowsWithTooltips() const {
        // Every column that carries a tooltip adds its own entry, so a chosen row whose tooltip is
        // on every column shows up once per column.
        QStringList rows;
        for (int row = 0; row < listView->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = listView->topLevelItem(row);
            for (int column = 0; column < listView->columnCount(); ++column)
                if (!item->toolTip(column).isEmpty())
                    rows.append(item->text(0) + QStringLiteral(": ") +
                                Unbroken(item->toolTip(column)));
        }
        return rows;
    }

    // Nothing chosen means all five at once: no chosen type, no marks, no underlines, no selected
    // row and no row tooltip.
    void verifyNothingChosen() const {
        QCOMPARE(choice->ChosenType(), std::nullopt);
        QCOMPARE(shownMarks(), QString(TraitCount, u' '));
        QCOMPARE(shownUnderlines(), QString(TraitCount, u'-'));
        QCOMPARE(selectedTypes(), QStringList());
        QCOMPARE(rowsWithTooltips(), QStringList());
    }

private slots:
    // The marks are named Mark0, Mark1 and so on, one per trait.
    void init() {
        openWindow();
        find(form.get(), choice, "TypeChoice");
        for (int trait = 0; trait < TraitCount; ++trait)
            find(form.get(), marks[trait], QStringLiteral("Mark%1").arg(trait));
    }

    void cleanup() { closeWindow(); }

    void nothingChosenAtStartup() { verifyNothingChosen(); }

    // Each marks and underlines string has one character per trait. With nothing rated, every mark
    // is open while the underlines still show Гюго's poles.
    void choosingARowMarksTheRows_data() {
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("underlines");
        QTest::newRow("nothing rated: every trait open") << Ratings{} << Gugo << "..............."
                                                         << "LRRRRRRLLLLLLRR";
        QTest::newRow("agreeing, contradicting and open traits")
            << MixedForGugo << Gugo << "ACAAA..A......."
            << "LRRRRRRLLLLLLRR";
        // Дон Кихот stands at every left pole, so each negative rating agrees and each positive
        // one contradicts, whatever its size.
        QTest::newRow("a type at every left pole, all rated")
            << Ratings{-1, -2, -3, -4, 1, 2, 3, 4, -1, -2, -3, -4, 1, 2, 3} << Quixote
            << "AAAACCCCAAAACCC"
            << "LLLLLLLLLLLLLLL";
    }
    void choosingARowMarksTheRows() {
        QFETCH(Ratings, ratings);
        QFETCH(int, type);
        setSliders(ratings);
        choose(type);
        QCOMPARE(choice->ChosenType(), std::optional(type));
        QCOMPARE(selectedTypes(), QStringList{NameOf(type)});
        QTEST(shownMarks(), "marks");
        QTEST(shownUnderlines(), "underlines");
    }

    // Down from Дон Кихот, row 0 of the unsorted list, reaches row 1, and Up comes back; each move
    // chooses the new row at once.
    void arrowKeysInTheListChoose() {
        choose(Quixote);
        QTest::keyClick(listView, Qt::Key_Down);
        QCOMPARE(choice->ChosenType(), std::optional(1));
        QCOMPARE(shownUnderlines(), QStringLiteral("RRRLLLRLRRRLLLR")); // "Дюма, ISFP"
        QTest::keyClick(listView, Qt::Key_Up);
        QCOMPARE(choice->ChosenType(), std::optional(Quixote));
        QCOMPARE(shownUnderlines(), QString(TraitCount, u'L'));
    }

    // Focus arriving by Tab alone chooses nothing; only the arrow key that follows chooses the row
    // it makes current.
    void tabIntoTheListChoosesNothingTillAnArrowKey() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        btnExit->setFocus();
        QTest::keyClick(btnExit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), listView);
        verifyNothingChosen();
        QTest::keyClick(listView, Qt::Key_Down);
        QVERIFY(choice->ChosenType().has_value());
        QCOMPARE(selectedTypes(), QStringList{listView->currentItem()->text(0)});
    }

    // Choosing reads the ratings but never writes them: the sliders keep MixedForGugo, and no
    // calculation runs.
    void choosingMovesNoSliderAndCalculatesNothing() {
        setSliders(MixedForGugo);
        choose(Gugo);
        choose(Napoleon);
        QCOMPARE(shownRatings(), MixedForGugo);
        QCOMPARE(calculations->count(), 0);
    }

    // After the re-sort, Гюго is at row 0, and the choice, selection and current item all follow
    // it there. With three agreeing ratings, the summary lists two entries, one for each column
    // that carries the tooltip.
    void choiceFollowsTheTypeThroughAResort() {
        choose(Gugo);
        QCOMPARE(listView->indexOfTopLevelItem(itemOf(Gugo)), Gugo);
        setSliders({-4, 4, 4}); // Гюго and Наполеон lead
        QCOMPARE(listView->indexOfTopLevelItem(itemOf(Gugo)), 0);
        QCOMPARE(choice->ChosenType(), std::optional(Gugo));
        QCOMPARE(selectedTypes(), QStringList{NameOf(Gugo)});
        QCOMPARE(listView->currentItem(), itemOf(Gugo));
        QCOMPARE(shownMarks(), QStringLiteral("AAA............"));
        QCOMPARE(rowsWithTooltips(),
                 QStringList(2, NameOf(Gugo) + QStringLiteral(": ") + NameOf(Gugo) +
                                    QStringLiteral(": совпадает 3 из 3 оцененных признаков")));
    }

    // With automatic calculation off, Home on slider 1 leaves the rows as they were calculated,
    // yet the mark and the summary already show the new -4 as a contradiction.
    void withoutAutomaticCalculationTheMarksFollowTheSliders() {
        cbAuto->setChecked(false);
        choose(Gugo);
        const QStringList staleRows = shownRows();
        calculations->clear();
        QTest::keyClick(sliders[1], Qt::Key_Home);
        QCOMPARE(calculations->count(), 0);
        QCOMPARE(shownRows(), staleRows);
        QCOMPARE(shownMarks(), QStringLiteral(".C............."));
        QCOMPARE(Unbroken(itemOf(Gugo)->toolTip(0)),
                 NameOf(Gugo) + QStringLiteral(": совпадает 0 из 1 оцененного признака; "
                                               "расходится: Интуиция (−4)"));
    }

    // Highlighting bolds the pole the rating leans to, while the underline stays on the chosen
    // type's pole. A rating of +2 on trait 0 bolds the right pole and contradicts Гюго; -2 bolds
    // the underlined left pole and agrees. The selection end follows the rating each time.
    void boldPolesAndHighlightingWorkBesideTheMarks() {
        cbLight->setChecked(true);
        choose(Gugo);
        sliders[0]->setValue(2);
        QVERIFY(rightPoles[0]->font().bold());
        QVERIFY(leftPoles[0]->font().underline());
        QVERIFY(!leftPoles[0]->font().bold());
        QCOMPARE(sliders[0]->SelEnd(), 2);
        QCOMPARE(marks[0]->Agreement(), std::optional(TraitAgreement::Contradicts));
        sliders[0]->setValue(-2);
        QVERIFY(leftPoles[0]->font().bold());
        QVERIFY(leftPoles[0]->font().underline());
        QCOMPARE(sliders[0]->SelStart(), -2);
        QCOMPARE(marks[0]->Agreement(), std::optional(TraitAgreement::Agrees));
    }

    // A preset from the menu still sets each slider to +4 or -4 by tarvel::TraitMatrix. The list
    // then holds Драйзер alone at 100%, so Гюго drops out and the choice clears.
    void typePresetMovesTheSlidersAsBefore() {
        choose(Gugo);
        QAction* dreiser = nullptr;
        for (QAction* item : menu->actions())
            if (item->text() == NameOf(Dreiser))
                dreiser = item;
        QVERIFY(dreiser);
        dreiser->trigger();
        for (int trait = 0; trait < TraitCount; ++trait)
            QCOMPARE(sliders[trait]->value(), tarvel::TraitMatrix[trait][Dreiser] ? 4 : -4);
        QCOMPARE(shownRows(), QStringList{NameOf(Dreiser) + QStringLiteral(": 100%")});
        verifyNothingChosen(); // Гюго has left the list
    }

    void clearing_data() {
        QTest::addColumn<Clearing>("clearing");
        QTest::newRow("Esc in the list") << Clearing::EscapeKey;
        QTest::newRow("a click on the list's empty area") << Clearing::EmptyAreaClick;
        QTest::newRow("\"Сброс\"") << Clearing::ResetButton;
        QTest::newRow("the type leaves the list") << Clearing::TypeLeavesList;
    }
    void clearing() {
        QFETCH(Clearing, clearing);
        setSliders({-4}); // eight rows, room below them
        choose(Gugo);
        QCOMPARE(choice->ChosenType(), std::optional(Gugo));
        switch (clearing) {
        case Clearing::EscapeKey:
            QTest::keyClick(listView, Qt::Key_Escape);
            break;
        case Clearing::EmptyAreaClick: {
            // A point five pixels above the viewport's bottom edge, first checked to hit no row.
            const QPoint below(10, listView->viewport()->height() - 5);
            QVERIFY(!listView->itemAt(below));
            QTest::mouseClick(listView->viewport(), Qt::LeftButton, {}, below);
            break;
        }
        case Clearing::ResetButton:
            click(btnReset);
            break;
        case Clearing::TypeLeavesList:
            // A rating of +4 on trait 0 filters Гюго out of the list.
            setSliders({4});
            QVERIFY(!itemOf(Gugo));
            break;
        }
        verifyNothingChosen();
    }

    // Once Esc has cleared the choice, a later change to a slider must not bring it back.
    void clearedChoiceStaysClearedThroughACalculation() {
        choose(Gugo);
        QTest::keyClick(listView, Qt::Key_Escape);
        sliders[3]->setValue(2);
        verifyNothingChosen();
    }

    // The summary counts agreeing traits among the rated ones, uses the singular form of the word
    // after 1, and lists each contradicting trait by name with its signed rating.
    void summaryOfTheChosenRow_data() {
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("summary");
        QTest::newRow("nothing rated")
            << Ratings{} << Gugo << "Гюго, ESFJ: нет оцененных признаков";
        QTest::newRow("five of six, one contradiction to the left")
            << MixedForGugo << Gugo
            << "Гюго, ESFJ: совпадает 5 из 6 оцененных признаков; расходится: Интуиция (−2)";
        QTest::newRow("one rated, agreeing")
            << Ratings{-1} << Gugo << "Гюго, ESFJ: совпадает 1 из 1 оцененного признака";
        QTest::newRow("two contradictions, to the right and to the left")
            << Ratings{3, -2} << Napoleon
            << "Наполеон, ESFP: совпадает 0 из 2 оцененных признаков; расходится: "
               "Интроверсия (+3), Интуиция (−2)";
    }
    // The summary is the tooltip of every column of the row, but only the type's cell gives it to
    // a screen reader, so it is heard once.
    void summaryOfTheChosenRow() {
        QFETCH(Ratings, ratings);
        QFETCH(int, type);
        QFETCH(QString, summary);
        setSliders(ratings);
        choose(type);
        QTreeWidgetItem* item = itemOf(type);
        const int row = listView->indexOfTopLevelItem(item);
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(listView)->tableInterface();
        QVERIFY(table);
        // Shown wherever the row is hovered, said once: by the type's cell.
        for (int column = 0; column < listView->columnCount(); ++column) {
            QCOMPARE(Unbroken(item->toolTip(column)), summary);
            QCOMPARE(table->cellAt(row, column)->text(QAccessible::Description),
                     column == 0 ? summary : QString());
        }
        QCOMPARE(rowsWithTooltips().size(), listView->columnCount()); // that row alone
    }

    // Both palettes are tried, so the marks' colours must read on a light window and on a dark
    // one.
    void marksAndUnderlinesAsDrawn_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light palette") << QColor(240, 240, 240) << QColor(0, 0, 0);
        QTest::newRow("dark palette") << QColor(35, 35, 35) << QColor(255, 255, 255);
    }
    void marksAndUnderlinesAsDrawn() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QPalette palette = form->palette();
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        form->setPalette(palette);
        setSliders(MixedForGugo); // trait 0 agrees, trait 1 contradicts, trait 5 is open
        choose(Gugo);

        const QImage agrees = marks[0]->grab().toImage();
        const QImage contradicts = marks[1]->grab().toImage();
        const QImage open = marks[5]->grab().toImage();
        // Green must fall in hue 90 to 150, red below 20 or above 340, and grey must stay under 30
        // saturation, each at least 60 lightness away from the window.
        const QColor green = BoldestInk(agrees);
        const QColor red = BoldestInk(contradicts);
        const QColor grey = BoldestInk(open);
        QVERIFY2(green.hslHue() > 90 && green.hslHue() < 150, qPrintable(green.name()));
        QVERIFY2(red.hslHue() < 20 || red.hslHue() > 340, qPrintable(red.name()));
        QVERIFY2(grey.hslSaturation() < 30, qPrintable(grey.name()));
        for (const QColor& ink : {green, red, grey})
            QVERIFY2(qAbs(ink.lightness() - window.lightness()) >= 60, qPrintable(ink.name()));

        // Told apart without colour: no two shapes cover nearly the same pixels.
        const std::array<QSet<QPoint>, 3> shapes{InkOf(agrees), InkOf(contradicts), InkOf(open)};
        // Each pair of shapes must differ in at least 10 pixels, counted both ways, so that the
        // shapes alone tell the marks apart.
        for (std::size_t a = 0; a < shapes.size(); ++a)
            for (std::size_t b = a + 1; b < shapes.size(); ++b) {
                const qsizetype differing =
                    (shapes[a] - shapes[b]).size() + (shapes[b] - shapes[a]).size();
                QVERIFY2(differing >= 10, qPrintable(QStringLiteral("%1, %2").arg(a).arg(b)));
            }

        QVERIFY(HasUnderline(leftPoles[0]));   // Гюго's Экстраверсия
        QVERIFY(!HasUnderline(rightPoles[0])); // Интроверсия
        QVERIFY(HasUnderline(rightPoles[1]));  // Сенсорика, under a contradicting rating
        QVERIFY(!HasUnderline(leftPoles[1]));  // Интуиция, bold
    }

    // With every rating at -4, each left pole is bold, its widest form. Even then its mark must
    // lie wholly to its left, inside the window, and level with the label.
    void marksStandClearOfTheLeftPoles() {
        choose(Quixote);
        setSliders(Ratings{-4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4});
        for (int trait = 0; trait < TraitCount; ++trait) {
            const QRect mark = marks[trait]->geometry();
            const QRect label = leftPoles[trait]->geometry();
            QVERIFY2(leftPoles[trait]->font().bold(), qPrintable(leftPoles[trait]->text()));
            QVERIFY2(mark.right() < label.left(), qPrintable(leftPoles[trait]->text()));
            QVERIFY(mark.left() >= 0);
            QVERIFY(label.contains(label.left(), mark.center().y()));
        }
    }

    // Each pole's description must say more than its label, match its tooltip read without line
    // breaks, and differ from every other pole's: 2 * TraitCount distinct texts in all.
    void everyPoleHasItsOwnDescription() {
        QSet<QString> descriptions;
        for (int trait = 0; trait < TraitCount; ++trait)
            for (QLabel* pole : {leftPoles[trait], rightPoles[trait]}) {
                const QString spoken =
                    QAccessible::queryAccessibleInterface(pole)->text(QAccessible::Description);
                QVERIFY2(spoken.size() > pole->text().size(), qPrintable(pole->text()));
                QCOMPARE(Unbroken(pole->toolTip()), spoken);
                descriptions.insert(spoken);
            }
        QCOMPARE(descriptions.size(), 2 * TraitCount);
    }
};

QTEST_MAIN(TypeChoiceTest)
#include "type_choice_test.moc"
