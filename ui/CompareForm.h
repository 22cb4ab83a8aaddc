// SPDX-License-Identifier: MIT
#pragma once
// The comparison window: several ratings of one person side by side, beside the main window and
// not modal. The traits table has a row per trait, a first column saying how well the raters
// agree and a column per rating, each cell the signed rating with a bar towards its pole; the
// types table gives the types all ratings share, then each rating's leading types and three most
// probable; under it the common answer stands in words. Ratings come from files (chosen, dropped or
// from the command line) and from the main window; choosing a file's column opens that file in the
// main window.

#include "rating_text.h"
#include "ratings_comparison.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class TDocumentCommands;

class TCompareForm : public QWidget {
    Q_OBJECT

public:
    // The rows of the types table.
    enum TypesRow { LeadingRow, TopThreeRow, TypesRowCount };
    // The columns of both tables: what the ratings share, then one per rating.
    static constexpr int SummaryColumn = 0;
    static constexpr int FirstRatingColumn = 1;

    // A window of its own beside `mainWindow`, whose document commands open the files. It has no
    // parent: a child window would share the main window's activation, and with it the main
    // window's shortcuts, Copy among them.
    TCompareForm(TDocumentCommands& commands, QWidget& mainWindow);

    // Reads each file in turn into a column at the end, or anew in its column when it is there
    // already; the files that cannot be read are named with their reasons in one message, and the
    // others are still added.
    void AddFiles(const QStringList& paths);
    // The main window's ratings as they are now, in a column of their own: added once, brought up
    // to date on every further call.
    void AddMainWindowRatings();
    // The file dialog for several files at once.
    void ChooseFiles();
    // The whole comparison as tab-separated text with a header row.
    void Copy();
    // The ratings are numbered from 0 in the order of their columns. A file's ratings open the file
    // in the main window, as "Открыть…" would.
    void LoadColumn(int rating);
    void RemoveColumn(int rating);

    int RatingsCount() const { return static_cast<int>(columns_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Column {
        QString title;
        QString path; // empty for the main window's ratings
        tarvel::RatingArray ratings{};
    };

    void CreateControls();
    void PutColumn(Column column);
    void Rebuild();
    void FillTraits(const tarvel::RatingsComparison& comparison);
    void FillTypes(const tarvel::RatingsComparison& comparison);
    // The rating whose column is current, or -1.
    int ChosenColumn() const;
    // Makes `column` current in both tables.
    void ShowChosen(int column);
    void UpdateButtons();

    TDocumentCommands& commands_;
    QWidget& mainWindow_;
    std::vector<Column> columns_;
    QTableWidget* traits_ = nullptr;
    QTableWidget* types_ = nullptr;
    QLabel* commonAnswer_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnAddMain_ = nullptr;
    QPushButton* btnLoad_ = nullptr;
    QPushButton* btnRemove_ = nullptr;
    QPushButton* btnCopy_ = nullptr;
    QPushButton* btnClose_ = nullptr;
};
