// SPDX-License-Identifier: MIT
// The comparison window beside the main window: its tables against the files' ratings and against
// what the main window lists for each file, the accord in words and a disputed trait, the common
// answer and the alpha, loading a column into the main window, Copy, drops, a bad file among good
// ones, a survey's table, same-named files, and sixty raters on the screen.

#include "CompareForm.h"
#include "LeanDelegate.h"
#include "TraitsChart.h"
#include "drops.h"
#include "file_contents.h"
#include "main_form_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// Fifteen ratings per rater, in trait order. On trait 0 all three raters lean right (+3, +2, +4);
// on trait 2 Anna's +1 and Boris's −1 disagree while Vera leaves it at 0.
const Ratings Anna{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const Ratings Boris{2, 3, -1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const Ratings Vera{4, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2};
const Ratings Blank{};

// Joins the ratings with '|', e.g. Anna → "3|2|1|0|…|0", the one-line form that ratingsFile writes
// to a file.
QString RatingText(const Ratings& ratings) {
    QStringList fields;
    for (const int rating : ratings)
        fields.append(QString::number(rating));
    return fields.join(u'|');
}

// The cell as the table shows it: "+2", "−1" (a minus sign), "0".
QString Shown(int rating) {
    // Zero is shown with no sign; any other value gets "+" or U+2212, e.g. −1 → "−1" and 2 → "+2".
    if (rating == 0)
        return QStringLiteral("0");
    return (rating < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) +
           QString::number(qAbs(rating));
}

// The name of a cell's header. Qt makes the header cells anew for the caller and keeps them
// nowhere: handed to its registry, they can be deleted as its own are.
QString HeaderName(const QList<QAccessibleInterface*>& headers) {
    // Only the first header's name is returned, and an empty string when the cell has no header.
    const QString name =
        headers.isEmpty() ? QString() : headers.constFirst()->text(QAccessible::Name);
    for (QAccessibleInterface* header : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    return name;
}

// The ways a user opens a column's file in the main window.
enum class ColumnChoice { Enter, DoubleClick, Button };

} // namespace

// Lets ColumnChoice be a column of a data table.
Q_DECLARE_METATYPE(ColumnChoice)

class CompareFormTest : public QObject, private MainFormFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // A pointer into the main window's own comparison form, set in init; traits, types and
    // commonAnswer are its children, looked up by object name.
    TCompareForm* compare = nullptr;
    QTableWidget* traits = nullptr;
    QTableWidget* types = nullptr;
    QLabel* commonAnswer = nullptr;

    // Writes a file into the temporary folder and returns its path; a failed open or a short write
    // stops the whole run with qFatal.
    QString write(const QString& name, const QByteArray& contents) {
        const QString path = folder->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A ratings file holds a single line: the rating text followed by a newline.
    QString ratingsFile(const QString& name, const Ratings& ratings) {
        return write(name, RatingText(ratings).toUtf8() + '\n');
    }

    // The three raters' files, in the comparison in this order.
    void compareThree() {
        // The order of the paths fixes the columns: anna at rated(0), boris at rated(1), vera at
        // rated(2).
        form->CompareFiles({ratingsFile("anna.tarvel", Anna), ratingsFile("boris.tarvel", Boris),
                            ratingsFile("vera.tarvel", Vera)});
    }

    // The column of the rating added `rating`th, from 0, in either table.
    static int rated(int rating) { return TCompareForm::FirstRatingColumn + rating; }

    // A column chosen to open in the main window, as a user chooses one.
    void chooseColumn(ColumnChoice choice, int rating) {
        // The current cell is set first, because Enter and the load button act on the current
        // column, while a double click targets the header section itself.
        traits->setFocus();
        traits->setCurrentCell(0, rated(rating));
        switch (choice) {
        case ColumnChoice::Enter:
            QTest::keyClick(traits, Qt::Key_Return);
            break;
        case ColumnChoice::DoubleClick: {
            QHeaderView* header = traits->horizontalHeader();
            // A point 4 pixels inside the section's left edge, at half the header's height, in the
            // header viewport's coordinates.
            const QPoint inside(header->sectionViewportPosition(rated(rating)) + 4,
                                header->height() / 2);
            QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, inside);
            break;
        }
        case ColumnChoice::Button: {
            QPushButton* load = nullptr;
            find(compare, load, "BtnLoad");
            click(load);
            break;
        }
        }
    }

    // The title of a column as its header item shows it; for a file this is its name without
    // ".tarvel".
    QString header(const QTableWidget* table, int column) const {
        return table->horizontalHeaderItem(column)->text();
    }

    // The summary column's text in the row of `trait`, e.g. "все за Интроверсию".
    QString accordOf(int trait) const {
        return traits->item(trait, TCompareForm::SummaryColumn)->text();
    }

    // The main window's leading rows for `ratings`, as its list shows them: "Дюма, ISFP: 13%".
    QStringList mainWindowLeading(const Ratings& ratings) {
        // Sets the sliders, then keeps rows from the top for as long as their last word, the
        // percentage, equals the first row's. With Anna, "Дюма, ISFP: 13%" and "Драйзер, ISFJ:
        // 13%" both lead, and the run ends at the first row with another percentage.
        setSliders(ratings);
        const QStringList rows = shownRows();
        QStringList leading;
        for (const QString& row : rows) {
            if (row.section(u' ', -1).trimmed() != rows.constFirst().section(u' ', -1).trimmed())
                break;
            leading.append(row.simplified());
        }
        return leading;
    }

private slots:
    // Each check gets an empty folder and a freshly opened main window, so no file or column is
    // carried over from an earlier check.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        openWindow();
        compare = &form->CompareForm();
        find(compare, traits, "TraitsTable");
        find(compare, types, "TypesTable");
        find(compare, commonAnswer, "CommonAnswer");
    }

    // The comparison pointer is cleared before the main window closes, and the folder and its
    // files are removed last.
    void cleanup() {
        compare = nullptr;
        closeWindow();
        folder.reset();
    }

    void comparisonIsAWindowOfItsOwnBesideTheMainWindow() {
        compareThree();
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        QVERIFY(compare->isWindow());
        QVERIFY(!compare->isModal());
        QVERIFY(form->isVisible());
        QVERIFY(form->isEnabled());
    }

    void traitsTableHoldsEveryFilesRatings() {
        compareThree();
        // One summary column plus one column per file: 1 + 3 = 4.
        QCOMPARE(traits->columnCount(), 4);
        QCOMPARE(header(traits, 0), QStringLiteral("Согласие"));
        QCOMPARE(header(traits, rated(0)), QStringLiteral("anna"));
        QCOMPARE(header(traits, rated(1)), QStringLiteral("boris"));
        QCOMPARE(header(traits, rated(2)), QStringLiteral("vera"));
        const std::array<Ratings, 3> files{Anna, Boris, Vera};
        for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
            // Each row is titled with its left and right pole labels from the main window, joined
            // by " — ".
            QCOMPARE(traits->verticalHeaderItem(trait)->text(),
                     leftPoles[trait]->text() + QStringLiteral(" — ") + rightPoles[trait]->text());
            for (int column = 0; column < 3; ++column) {
                const QTableWidgetItem* cell = traits->item(trait, rated(column));
                QCOMPARE(cell->text(), Shown(files[column][trait]));
                // LeanRole holds the raw signed rating, so the cell can draw its lean from a
                // number rather than from the shown text.
                QCOMPARE(cell->data(TLeanDelegate::LeanRole).toInt(), files[column][trait]);
            }
        }
    }

    void accordIsSaidInWords_data() {
        QTest::addColumn<Ratings>("first");
        QTest::addColumn<Ratings>("second");
        QTest::addColumn<int>("trait");
        QTest::addColumn<QString>("accord");
        QTest::newRow("both right") << Anna << Boris << 0 << "все за Интроверсию";
        // Both raters lean left on trait 1, so the accord names the left pole, in a declined form
        // of its name.
        QTest::newRow("both left, the name declined")
            << Ratings{0, -1} << Ratings{0, -4} << 1 << "все за Интуицию";
        QTest::newRow("a name that keeps its form")
            << Ratings{0, 0, -2} << Ratings{0, 0, -1} << 2 << "все за Мышление";
        // On trait 3 Anna has 0 and Boris +2: one of two raters leans to a pole and the other
        // leaves the trait unrated.
        QTest::newRow("one leaves it open")
            << Anna << Boris << 3 << "1 из 2 за Рациональность, другие без оценки";
        // On trait 2 Anna's +1 and Boris's −1 fall on opposite poles.
        QTest::newRow("opposite poles") << Anna << Boris << 2 << "расходятся: 1 против 1";
        // Trait 9 is 0 for both raters.
        QTest::newRow("nobody rates it") << Anna << Boris << 9 << "нет оценок";
    }
    void accordIsSaidInWords() {
        QFETCH(Ratings, first);
        QFETCH(Ratings, second);
        QFETCH(int, trait);
        form->CompareFiles(
            {ratingsFile("first.tarvel", first), ratingsFile("second.tarvel", second)});
        QTEST(accordOf(trait), "accord");
    }

    void disputedTraitIsMarkedAndDescribed() {
        compareThree(); // Мышление: Anna +1, Boris −1
        const QString description =
            QStringLiteral("Спорный признак: оценки склоняются к разным полюсам");
        // A disputed trait is marked in bold in both its row header and its accord cell.
        QVERIFY(traits->verticalHeaderItem(2)->font().bold());
        QVERIFY(traits->item(2, TCompareForm::SummaryColumn)->font().bold());
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(traits)->tableInterface();
        QVERIFY(table);
        // The same description is read out for every cell of the disputed row, the summary column
        // included.
        for (int column = 0; column <= 3; ++column)
            QCOMPARE(table->cellAt(2, column)->text(QAccessible::Description), description);
        // Every rater leans to Интроверсия: no mark.
        QVERIFY(!traits->verticalHeaderItem(0)->font().bold());
        QCOMPARE(table->cellAt(0, rated(0))->text(QAccessible::Description), QString());
    }

    // The table reports one row per trait and one column per file plus the summary; each cell
    // names its column and row headers and says its rating in words.
    void screenReadersHearHeadersAndRatingsInWords() {
        compareThree();
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(traits)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->rowCount(), tarvel::TraitCount);
        QAccessibleTableCellInterface* cell = table->cellAt(0, rated(1))->tableCellInterface();
        QVERIFY(cell);
        QCOMPARE(HeaderName(cell->columnHeaderCells()), QStringLiteral("boris"));
        QCOMPARE(HeaderName(cell->rowHeaderCells()), QStringLiteral("Экстраверсия — Интроверсия"));
        // Boris's +2 on the first trait is read as the right pole with confidence 2 of 4; the
        // confidence is the absolute value of the rating.
        QCOMPARE(table->cellAt(0, rated(1))->text(QAccessible::Name),
                 QStringLiteral("Интроверсия, уверенность 2 из 4"));
        // Boris's −1 on trait 2 is read as the left pole, Мышление, with confidence 1 of 4.
        QCOMPARE(table->cellAt(2, rated(1))->text(QAccessible::Name),
                 QStringLiteral("Мышление, уверенность 1 из 4"));
        // A rating of 0 is read as "нет оценки".
        QCOMPARE(table->cellAt(5, rated(1))->text(QAccessible::Name), QStringLiteral("нет оценки"));
    }

    // The leading types of each column are the rows the main window lists first for that rating.
    void typesTableLeadsWithWhatTheMainWindowLists_data() {
        QTest::addColumn<Ratings>("ratings");
        QTest::newRow("Anna: two at the top") << Anna;
        QTest::newRow("Boris: one at the top") << Boris;
        QTest::newRow("Vera") << Vera;
        QTest::newRow("nothing rated: all sixteen") << Blank;
        // Four ratings of +4 leave a single type at the top of the main window's list.
        QTest::newRow("one type left") << Ratings{4, 4, 4, 4};
    }
    void typesTableLeadsWithWhatTheMainWindowLists() {
        QFETCH(Ratings, ratings);
        form->CompareFiles({ratingsFile("rater.tarvel", ratings)});
        const QTableWidgetItem* cell = types->item(TCompareForm::LeadingRow, rated(0));
        const QStringList leading = mainWindowLeading(ratings);
        // Both the accessible text and the tooltip list the leading types one per line, in the
        // same order as the main window's list.
        QCOMPARE(cell->data(Qt::AccessibleTextRole).toString().split(u'\n'), leading);
        QCOMPARE(cell->toolTip().split(u'\n'), leading);
    }

    void manyTypesAtOnePercentageShowInOneLine_data() {
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<QString>("leading");
        // A whole set of tied types is summed up as a count and their one percentage, here
        // sixteen.
        QTest::newRow("nothing rated") << Blank << "16 типов по 6%";
        QTest::newRow("one slight rating") << Ratings{1} << "8 типов по 7%";
        // Four tied types are still listed one per line, each with its percentage.
        QTest::newRow("four named")
            << Ratings{4, 4} << "ISFP: 25%\nISTJ: 25%\nISFJ: 25%\nISTP: 25%";
    }
    void manyTypesAtOnePercentageShowInOneLine() {
        QFETCH(Ratings, ratings);
        form->CompareFiles({ratingsFile("rater.tarvel", ratings)});
        QTEST(types->item(TCompareForm::LeadingRow, rated(0))->text(), "leading");
    }

    void typesTableTakesTheTopThreeWithTheirTies() {
        // Types 1, 9 at 38% and 5, 15 at 12%: two types stand above the second pair.
        form->CompareFiles({ratingsFile("rater.tarvel", Ratings{4, 4, 3})});
        // Two types share 38%, but the row still takes the whole pair tied at 12%, so it lists
        // four types.
        QCOMPARE(types->item(TCompareForm::TopThreeRow, rated(0))->text().split(u'\n'),
                 QStringList({"ISFP: 38%", "ISFJ: 38%", "ISTJ: 12%", "ISTP: 12%"}));
        QCOMPARE(header(types, rated(0)), QStringLiteral("rater"));
    }

    void commonAnswerNamesTheTypesEveryFilePlacesInItsTopThree_data() {
        QTest::addColumn<Ratings>("first");
        QTest::addColumn<Ratings>("second");
        QTest::addColumn<QString>("answer");
        // Only types found in the top three of every file are named, joined by "; ".
        QTest::newRow("shared types") << Anna << Vera << "Общий ответ: Драйзер, ISFJ; Габен, ISTP";
        // The two files lean to opposite poles, so no type is in both top threes; the answer then
        // names the types met most often, with their count out of the two files.
        QTest::newRow("opposite types")
            << Ratings{-4, -4, -4, -4} << Ratings{4, 4, 4, 4}
            << "Общего ответа нет: ни один тип не входит в три самых вероятных у всех\n"
               "чаще всего: Дон Кихот, ENTP; Драйзер, ISFJ — по 1 из 2";
    }
    void commonAnswerNamesTheTypesEveryFilePlacesInItsTopThree() {
        QFETCH(Ratings, first);
        QFETCH(Ratings, second);
        form->CompareFiles(
            {ratingsFile("first.tarvel", first), ratingsFile("second.tarvel", second)});
        QTEST(commonAnswer->text(), "answer");
    }

    void typesTableLeadsWithWhatEveryFileShares_data() {
        QTest::addColumn<Ratings>("first");
        QTest::addColumn<Ratings>("second");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QString>("topThree");
        QTest::newRow("a type leading both")
            << Ratings{4, 4, 3} << Ratings{4, 4, 4, 4} << "Драйзер, ISFJ"
            << "Драйзер, ISFJ";
        QTest::newRow("the same four, led apart")
            << Ratings{4, 4, 3} << Ratings{4, 4, -3} << "нет"
            << "Дюма, ISFP\nМаксим Горький, ISTJ\nДрайзер, ISFJ\nГабен, ISTP";
    }
    // In the types table, the summary column shows the leader the files share, or "нет" when their
    // leaders differ, and the types every file places in its top three.
    void typesTableLeadsWithWhatEveryFileShares() {
        QFETCH(Ratings, first);
        QFETCH(Ratings, second);
        form->CompareFiles(
            {ratingsFile("first.tarvel", first), ratingsFile("second.tarvel", second)});
        QCOMPARE(header(types, TCompareForm::SummaryColumn), QStringLiteral("Общий ответ"));
        QTEST(types->item(TCompareForm::LeadingRow, TCompareForm::SummaryColumn)->text(),
              "leading");
        QTEST(types->item(TCompareForm::TopThreeRow, TCompareForm::SummaryColumn)->text(),
              "topThree");
    }

    void badFilesAreReportedAndTheGoodOnesShown() {
        const QString good = ratingsFile("anna.tarvel", Anna);
        const QString bad = write("bad.tarvel", "3|2|x|0|0|0|0|0|0|0|0|0|0|0|0\n");
        // Only a path: this file is never written, so it cannot be read.
        const QString gone = folder->filePath("gone.tarvel");
        const QString vera = ratingsFile("vera.tarvel", Vera);
        // The files that fail are left out: only anna and vera become columns, and both failures
        // come together in one problem message.
        form->CompareFiles({good, bad, gone, vera});
        QCOMPARE(compare->RatingsCount(), 2);
        QCOMPARE(header(traits, rated(0)), QStringLiteral("anna"));
        QCOMPARE(header(traits, rated(1)), QStringLiteral("vera"));
        QCOMPARE(dialogs.problems.size(), 1);
        const QString problem = dialogs.problems.constFirst();
        QVERIFY2(problem.contains(QStringLiteral("«%1»: строка 1: поле 3 «x» — не целое число")
                                      .arg(QDir::toNativeSeparators(bad))),
                 qPrintable(problem));
        QVERIFY2(problem.contains(QStringLiteral("«%1»: ").arg(QDir::toNativeSeparators(gone))),
                 qPrintable(problem));
        // A file that was read without trouble is not named in the message.
        QVERIFY2(!problem.contains(QStringLiteral("anna")), qPrintable(problem));
    }

    void theSameFileTwiceKeepsOneColumn() {
        const QString anna = ratingsFile("anna.tarvel", Anna);
        form->CompareFiles({anna});
        // The same path is rewritten with Boris's ratings before it is added again.
        ratingsFile("anna.tarvel", Boris);
        compare->AddFiles({anna});
        QCOMPARE(compare->RatingsCount(), 1);
        // The existing column is read afresh instead of being duplicated: trait 1 now shows
        // Boris's "+3".
        QCOMPARE(traits->item(1, rated(0))->text(), Shown(Boris[1]));
    }

    void mainWindowRatingsMakeAColumnOfTheirOwn() {
        compareThree();
        setSliders(Vera);
        compare->AddMainWindowRatings();
        setSliders(Boris);
        // The main window's column is updated in place by the second call, so there are three file
        // columns plus one.
        compare->AddMainWindowRatings(); // brought up to date, not added twice
        QCOMPARE(compare->RatingsCount(), 4);
        QCOMPARE(header(traits, rated(3)), QStringLiteral("Главное окно"));
        for (int trait = 0; trait < tarvel::TraitCount; ++trait)
            QCOMPARE(traits->item(trait, rated(3))->text(), Shown(Boris[trait]));
    }

    void choosingAColumnLoadsItsFileAsAnOpenWould() {
        compareThree();
        traits->setFocus();
        traits->setCurrentCell(0, rated(1));
        QTest::keyClick(traits, Qt::Key_Return);
        // Loading the column puts each of Boris's ratings on the main window's sliders.
        for (int trait = 0; trait < tarvel::TraitCount; ++trait)
            QCOMPARE(sliders[trait]->value(), Boris[trait]);
        // The window title then names the loaded file, as it does after opening a file.
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — boris.tarvel"));
        QCOMPARE(shownRows().constFirst().simplified(),
                 QStringLiteral("Максим Горький, ISTJ: 16%"));
    }

    void choosingAColumnAsksBeforeUnsavedRatingsAreLost_data() {
        QTest::addColumn<ColumnChoice>("choice");
        QTest::addColumn<bool>("fromFile");
        for (const bool fromFile : {false, true}) {
            const char* ratings = fromFile ? "a file's changes" : "no file";
            QTest::addRow("Enter, %s", ratings) << ColumnChoice::Enter << fromFile;
            QTest::addRow("double click, %s", ratings) << ColumnChoice::DoubleClick << fromFile;
            QTest::addRow("Открыть в главном окне, %s", ratings)
                << ColumnChoice::Button << fromFile;
        }
    }
    // Cancelled: the main window keeps its ratings and their file.
    void choosingAColumnAsksBeforeUnsavedRatingsAreLost() {
        QFETCH(ColumnChoice, choice);
        QFETCH(bool, fromFile);
        compareThree();
        // Loading anna first gives the main window a file, so the save question names
        // "anna.tarvel".
        if (fromFile)
            compare->LoadColumn(0);
        // Moving one slider leaves unsaved changes, which makes choosing a column ask first.
        sliders[5]->setValue(2); // edited and not saved
        const Ratings shown = shownRatings();
        const QString title = form->windowTitle();
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Cancel;
        chooseColumn(choice, 2);
        // Exactly one question is asked, whichever way the column is chosen; its name is empty
        // when the ratings have no file.
        QCOMPARE(dialogs.questions, QStringList{fromFile ? "anna.tarvel" : ""});
        QCOMPARE(shownRatings(), shown);
        QCOMPARE(form->windowTitle(), title);
    }

    // Undone, the main window has its ratings back with no file: Save asks for a name.
    void loadingAColumnIsOneStepToUndoWithItsFile() {
        compareThree();
        setSliders(Vera);
        // Discard lets the load go ahead without a save question stopping it.
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Discard;
        compare->LoadColumn(1);
        QCOMPARE(shownRatings(), Boris);
        QAction* undo = form->findChild<QAction*>("ActionUndo");
        QVERIFY(undo);
        undo->trigger();
        QCOMPARE(shownRatings(), Vera);
        // After undo, the title carries no file name again, as before the load.
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель"));
        form->findChild<QAction*>("ActionSave")->trigger();
        // Save proposes a name because the restored ratings have no file, so boris.tarvel keeps
        // Boris's ratings as compareThree wrote them.
        QCOMPARE(dialogs.saveProposals.size(), 1);
        QCOMPARE(ReadAll(folder->filePath("boris.tarvel")), RatingText(Boris).toUtf8() + '\n');
        // Redo brings back both the loaded ratings and the file name in the title.
        form->findChild<QAction*>("ActionRedo")->trigger();
        QCOMPARE(shownRatings(), Boris);
        QCOMPARE(form->windowTitle(), QStringLiteral("Тарвель — boris.tarvel"));
    }

    void fileMenuAndContextMenuCompareRatings() {
        QMenu* file = nullptr;
        find(form.get(), file, "MenuFile");
        QAction* command = form->findChild<QAction*>("ActionCompare");
        QVERIFY(command);
        QVERIFY(file->actions().contains(command));
        // The same action object appears in the File menu and in the document commands' context
        // menu.
        QVERIFY(form->DocumentCommands().Menu()->actions().contains(command));
    }

    void mainWindowColumnHasNothingToLoad() {
        setSliders(Vera);
        compare->AddMainWindowRatings();
        QPushButton* load = nullptr;
        find(compare, load, "BtnLoad");
        // The main window's ratings are the only column here, at rated(0), and there is no file
        // behind it for the load button to open.
        traits->setCurrentCell(0, rated(0));
        QVERIFY(!load->isEnabled());
    }

    void copyPutsTheWholeComparisonAsATable() {
        compareThree();
        // The clipboard is emptied first, so text left from an earlier copy cannot satisfy the
        // checks.
        QApplication::clipboard()->clear();
        compare->Copy();
        const QStringList lines =
            QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        // One header line, one line per trait and two lines for the types table, in that order.
        QCOMPARE(lines.size(), 1 + tarvel::TraitCount + 2);
        QCOMPARE(lines[0], QStringLiteral("Признак\tСогласие\tanna\tboris\tvera"));
        // Copied ratings are plain numbers ("3", "-1", "0") without the table's "+" and minus
        // sign.
        QCOMPARE(lines[1],
                 QStringLiteral("Экстраверсия — Интроверсия\tвсе за Интроверсию\t3\t2\t4"));
        QCOMPARE(lines[3], QStringLiteral("Мышление — Эмоции\tрасходятся: 1 против 1\t1\t-1\t0"));
        QCOMPARE(lines[16], QStringLiteral("Ведущий тип\tнет\tДюма, ISFP: 13%; Драйзер, ISFJ: 13%\t"
                                           "Максим Горький, ISTJ: 16%\tДрайзер, ISFJ: 20%"));
        QVERIFY(lines[17].startsWith(
            QStringLiteral("Три самых вероятных\tДрайзер, ISFJ; Габен, ISTP\tДюма, ISFP: 13%; ")));
    }

    void copiedNamesStayInTheirCells_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cell");
        // A name starting with "=", "+" or "@" is copied with a leading apostrophe, so a
        // spreadsheet takes it as text rather than as a formula.
        QTest::newRow("a formula") << "=2+2"
                                   << "'=2+2";
        QTest::newRow("a plus sign") << "+7"
                                     << "'+7";
        QTest::newRow("an at sign") << "@me"
                                    << "'@me";
#ifndef Q_OS_WIN // Windows file names cannot hold control characters
        // A tab or a line break in a name becomes a space, so it can neither split a cell nor end
        // a row.
        QTest::newRow("a tab") << "anna\tboris"
                               << "anna boris";
        QTest::newRow("a line break") << "anna\nboris"
                                      << "anna boris";
#endif
    }
    void copiedNamesStayInTheirCells() {
        QFETCH(QString, name);
        form->CompareFiles({ratingsFile(name + QStringLiteral(".tarvel"), Anna)});
        compare->Copy();
        // Only the first copied line, the header, is checked.
        const QString header = QApplication::clipboard()->text().section(u'\n', 0, 0);
        QFETCH(QString, cell);
        QCOMPARE(header.split(u'\t'), QStringList({"Признак", "Согласие", cell}));
    }

    void copyIsCtrlCInTheWindow() {
        compareThree();
        // The key sequence reaches the shortcut only once the comparison window is active, so the
        // check waits for that first.
        compare->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(compare));
        QApplication::clipboard()->clear();
        traits->setFocus();
        QTest::keySequence(traits, QKeySequence::Copy);
        QVERIFY2(QApplication::clipboard()->text().startsWith(
                     QStringLiteral("Признак\tСогласие\tanna\t")),
                 qPrintable(QApplication::clipboard()->text()));
    }

    void droppedFilesAreAdded() {
        QVERIFY(DropFiles(*compare,
                          {ratingsFile("anna.tarvel", Anna), ratingsFile("vera.tarvel", Vera)}));
        // QTRY_COMPARE polls until the dropped files have been added.
        QTRY_COMPARE(compare->RatingsCount(), 2);
        QCOMPARE(header(traits, rated(1)), QStringLiteral("vera"));
    }

    void theWindowsCommandComparesTheFilesChosen() {
        // The files the open dialog will return when the command asks for them.
        dialogs.openFileNames = {ratingsFile("anna.tarvel", Anna),
                                 ratingsFile("vera.tarvel", Vera)};
        QAction* command = form->findChild<QAction*>("ActionCompare");
        QVERIFY(command);
        command->trigger();
        QVERIFY(compare->isVisible());
        QCOMPARE(compare->RatingsCount(), 2);
    }

    void cancellingTheDialogShowsNoComparison() {
        // No file names are set, so the dialog returns none: it was asked for once, and the
        // comparison stays hidden.
        form->CompareRatings();
        QCOMPARE(dialogs.openFolders.size(), 1);
        QVERIFY(!compare->isVisible());
    }

    void closingTheMainWindowClosesTheComparison() {
        compareThree();
        QVERIFY(compare->isVisible());
        form->close();
        // Closing the main window also hides the comparison.
        QVERIFY(!compare->isVisible());
    }

    void tabVisitsTheCommandsTheTablesAndTheAnswer() {
        compareThree();
        compare->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(compare));
        QPushButton* add = nullptr;
        find(compare, add, "BtnAdd");
        add->setFocus();
        QStringList visited{add->objectName()};
        // Twelve Tab presses from BtnAdd pass through twelve widgets, and the last one wraps focus
        // back to BtnAdd.
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(visited,
                 QStringList({"BtnAdd", "BtnAddMain", "BtnRemove", "BtnRemoveAll", "BtnLoad",
                              "BtnCopy", "BtnSaveChart", "BtnClose", "TraitsTable", "TypesTable",
                              "CommonAnswer", "Alpha", "BtnAdd"}));
    }

    void deleteRemovesTheChosenColumn() {
        compareThree();
        traits->setFocus();
        traits->setCurrentCell(0, rated(1));
        // Delete removes the current column, boris, from both tables, and vera moves into its
        // place.
        QTest::keyClick(traits, Qt::Key_Delete);
        QCOMPARE(compare->RatingsCount(), 2);
        QCOMPARE(header(traits, rated(1)), QStringLiteral("vera"));
        QCOMPARE(header(types, rated(1)), QStringLiteral("vera"));
    }

    // The files of `count` raters, Anna and Boris by turns.
    QStringList manyRaters(int count) {
        // Raters at even indexes get Anna's ratings and those at odd indexes get Boris's; the
        // files are named r0, r1 and so on.
        QStringList files;
        for (int rater = 0; rater < count; ++rater)
            files.append(ratingsFile(QStringLiteral("r%1.tarvel").arg(rater),
                                     rater % 2 == 0 ? Anna : Boris));
        return files;
    }

    void aTableOfRatersOpensWithAColumnPerRow() {
        // The first line names the columns; empty cells stand for unrated traits, and Gleb's "x"
        // makes his row unreadable.
        const QString survey =
            write("survey.csv", "name,EI,NS,TF,PJ,CF,YO,SD,DA,TS,CE,PN,JD,MS,PR,QD\n"
                                "Anna,3,2,1,,,,,,,,,,,,\n"
                                "Gleb,x,,,,,,,,,,,,,,\n"
                                "Boris,2,3,-1,2,,,,,,,,,,,\n");
        form->CompareFiles({survey});
        // The row that fails is skipped while the rows around it still become columns, titled by
        // the name column.
        QCOMPARE(compare->RatingsCount(), 2);
        QCOMPARE(header(traits, rated(0)), QStringLiteral("Anna"));
        QCOMPARE(header(traits, rated(1)), QStringLiteral("Boris"));
        for (int trait = 0; trait < tarvel::TraitCount; ++trait)
            QCOMPARE(traits->item(trait, rated(1))->text(), Shown(Boris[trait]));
        QCOMPARE(dialogs.problems.size(), 1);
        const QString problem = dialogs.problems.constFirst();
        // The problem gives the file line, 3, the rater's name and the column, 2, counting the
        // name column as the first.
        QVERIFY2(problem.contains(
                     QStringLiteral("«%1»: строка 3 (Gleb): столбец 2 «x» — не оценка от −4 до 4")
                         .arg(QDir::toNativeSeparators(survey))),
                 qPrintable(problem));
        // A table's row is no file of its own to open.
        QPushButton* load = nullptr;
        find(compare, load, "BtnLoad");
        traits->setCurrentCell(0, rated(0));
        QVERIFY(!load->isEnabled());
    }

    void sameNamedFilesAreToldApartByTheirFolders() {
        // Both folders must exist before files can be written into them.
        QVERIFY(QDir(folder->path()).mkpath("work") && QDir(folder->path()).mkpath("home"));
        form->CompareFiles({ratingsFile("work/anna.tarvel", Anna),
                            ratingsFile("home/anna.tarvel", Vera),
                            ratingsFile("boris.tarvel", Boris)});
        // Files with the same name are told apart by their folder in parentheses; boris has a
        // unique name and keeps it plain.
        QCOMPARE(header(traits, rated(0)), QStringLiteral("anna (work)"));
        QCOMPARE(header(traits, rated(1)), QStringLiteral("anna (home)"));
        QCOMPARE(header(traits, rated(2)), QStringLiteral("boris"));
        QCOMPARE(header(types, rated(1)), QStringLiteral("anna (home)"));
    }

    void choosingFilesAgainStartsANewComparison() {
        compareThree();
        // CompareFiles replaces the whole comparison, while AddFiles appends to it.
        form->CompareFiles({ratingsFile("gleb.tarvel", Blank)});
        QCOMPARE(compare->RatingsCount(), 1);
        compare->AddFiles({ratingsFile("anna.tarvel", Anna)});
        QCOMPARE(compare->RatingsCount(), 2);
        QPushButton* removeAll = nullptr;
        find(compare, removeAll, "BtnRemoveAll");
        removeAll->click();
        QCOMPARE(compare->RatingsCount(), 0);
        // Removing all columns leaves only the summary column in the traits table.
        QCOMPARE(traits->columnCount(), 1);
        QCOMPARE(commonAnswer->text(), QStringLiteral("Нет оценок для сравнения"));
        QVERIFY(!removeAll->isEnabled());
    }

    void aClearMajorityIsNoDispute() {
        QStringList files;
        for (int rater = 0; rater < 9; ++rater)
            files.append(ratingsFile(QStringLiteral("r%1.tarvel").arg(rater), Ratings{2}));
        // Nine raters at +2 against one at −1 on trait 0.
        files.append(ratingsFile("dissenter.tarvel", Ratings{-1}));
        form->CompareFiles(files);
        QCOMPARE(accordOf(0), QStringLiteral("большинство: 9 из 10 за Интроверсию"));
        QVERIFY(!traits->verticalHeaderItem(0)->font().bold());
        // The tooltip gives the counts per pole and the leading pole's share: 9 of 10 = 90%, which
        // counts as a majority and not as a dispute.
        QCOMPARE(traits->item(0, TCompareForm::SummaryColumn)->toolTip(),
                 QStringLiteral("слева 1, справа 9, без оценки 0; у ведущего полюса 90%"));
    }

    void theLeadingCountsStandByTheSharedLeaders() {
        form->CompareFiles({ratingsFile("a.tarvel", Ratings{4, 4, 4, 4}),
                            ratingsFile("b.tarvel", Ratings{4, 4, 4, 4}),
                            ratingsFile("c.tarvel", Ratings{-4, -4, -4, -4})});
        QCOMPARE(types->item(TCompareForm::LeadingRow, TCompareForm::SummaryColumn)->toolTip(),
                 QStringLiteral("Драйзер, ISFJ ведет у 2\nДон Кихот, ENTP ведет у 1"));
        QCOMPARE(commonAnswer->text(),
                 QStringLiteral("Общего ответа нет: ни один тип не входит в три самых вероятных "
                                "у всех\nчаще всего: Драйзер, ISFJ — 2 из 3"));
    }

    void manyRatersScrollWithTheAgreementInViewAndTheirColumnsAligned() {
        form->CompareFiles(manyRaters(60));
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        // Sixty columns do not fit, so the types table scrolls; the traits table hides its own
        // scroll bar and follows.
        QScrollBar* scroll = types->horizontalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        QVERIFY(!traits->horizontalScrollBar()->isVisible());
        scroll->setValue(scroll->maximum());
        // Moving the types table's scroll bar to its end moves the traits table to the same value.
        QCOMPARE(traits->horizontalScrollBar()->value(), scroll->maximum());
        for (int column = TCompareForm::FirstRatingColumn; column < traits->columnCount(); ++column)
            QCOMPARE(traits->columnViewportPosition(column), types->columnViewportPosition(column));
        // The agreement stands in a view of its own over the first column, which does not scroll.
        for (QTableWidget* table : {traits, types}) {
            auto* frozen = table->findChild<QTableView*>("FrozenColumn");
            QVERIFY(frozen && frozen->isVisible());
            QVERIFY(!frozen->isColumnHidden(TCompareForm::SummaryColumn));
            QVERIFY(frozen->isColumnHidden(rated(0)));
            // The frozen view starts just right of the row headers and the frame, so it covers
            // column 0 exactly.
            QCOMPARE(frozen->geometry().left(),
                     table->verticalHeader()->width() + table->frameWidth());
            QCOMPARE(frozen->columnWidth(0), table->columnWidth(0));
            // Its title too stands over the scrolled titles.
            const QPoint title =
                frozen->mapTo(table, frozen->horizontalHeader()->geometry().center());
            // The point at the middle of the frozen header belongs to the frozen view, so its
            // title covers the scrolled ones.
            QVERIFY(frozen->isAncestorOf(table->childAt(title)));
        }
        QCOMPARE(traits->columnWidth(TCompareForm::SummaryColumn),
                 types->columnWidth(TCompareForm::SummaryColumn));
        // Both tables share the summary column's width and the row header's width, which keeps
        // their columns aligned.
        QCOMPARE(traits->verticalHeader()->width(), types->verticalHeader()->width());
    }

    void theWindowFitsTheScreenWithTheTotalsInView() {
        form->CompareFiles(manyRaters(60));
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        const QRect available = compare->screen()->availableGeometry();
        // The frame geometry includes the window decoration, so the whole window must fit on the
        // available area.
        QVERIFY2(available.contains(compare->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(compare->width()).arg(compare->height())));
        compare->resize(compare->minimumSizeHint());
        // After shrinking to the minimum size hint, the layout may settle later, so the check
        // polls until the common answer is inside again.
        QTRY_VERIFY(compare->rect().contains(commonAnswer->geometry()));
        QLabel* alpha = nullptr;
        find(compare, alpha, "Alpha");
        QVERIFY(compare->rect().contains(alpha->geometry()));
        QVERIFY(alpha->isVisible());
    }

    // On a screen too short for both tables whole, each keeps rows in view and the user moves
    // the line between them.
    void aShortWindowShowsBothTablesAndTheirShareCanBeMoved() {
        form->CompareFiles(manyRaters(60));
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        // The traits table keeps at least three rows in view.
        QVERIFY(traits->viewport()->height() >= 3 * traits->rowHeight(0));
        const int typesRows = types->rowHeight(TCompareForm::LeadingRow) +
                              types->rowHeight(TCompareForm::TopThreeRow);
        // Before the splitter is moved, the types table shows exactly its two rows and no more.
        QCOMPARE(types->viewport()->height(), typesRows);
        auto* tables = compare->findChild<QSplitter*>("Tables");
        QVERIFY(tables);
        const QList<int> shared = tables->sizes();
        // Half of the types table's share goes to the traits table, e.g. sizes {300, 100} become
        // {350, 50}.
        tables->setSizes({shared[0] + shared[1] / 2, shared[1] - shared[1] / 2});
        // After that, the types table can no longer show both of its rows whole, while the common
        // answer still fits in the window.
        QVERIFY(types->viewport()->height() < typesRows);
        QVERIFY(compare->rect().contains(commonAnswer->geometry()));
    }

    void alphaIsShownWithWhatItRestsOn() {
        QLabel* alpha = nullptr;
        find(compare, alpha, "Alpha");
        compareThree();
        QVERIFY2(alpha->text().startsWith(QStringLiteral("альфа Криппендорфа: ")),
                 qPrintable(alpha->text()));
        // The label ends with how many raters and ratings the alpha was computed from.
        QVERIFY2(alpha->text().endsWith(QStringLiteral("(оценщиков: 3, оценок: 10)")),
                 qPrintable(alpha->text()));
        form->CompareFiles({ratingsFile("anna.tarvel", Anna)});
        // With a single rater, the alpha is reported as undefined.
        QVERIFY(alpha->text().startsWith(QStringLiteral("альфа Криппендорфа не определена")));
    }

    void traitsChartIsSavedAsAPng() {
        const QString path = folder->filePath("chart.png");
        const std::vector<tarvel::RatingArray> ratings{Anna, Boris, Vera};
        // On success, saving returns an empty optional.
        QCOMPARE(SaveTraitsChart(path, ratings, compare->palette()), std::nullopt);
        QImage image;
        QVERIFY(image.load(path, "PNG"));
        // The PNG has twice the chart size measured with the default font.
        QCOMPARE(image.size(), TraitsChartSize(QFont()) * 2);
        // A folder that is not there is said, not passed over.
        QVERIFY(SaveTraitsChart(folder->filePath("missing/chart.png"), ratings, compare->palette())
                    .has_value());
    }
};

QTEST_MAIN(CompareFormTest)
#include "compare_form_test.moc"
