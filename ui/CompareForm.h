// SPDX-License-Identifier: MIT
#pragma once
// The comparison window: several raters' ratings of one person side by side, beside the main
// window and not modal. The traits table has a row per trait, a first column saying how well the
// raters agree and a column per rater, each cell the signed rating with a bar towards its pole;
// the types table gives the types all raters share, then each rater's leading types and three most
// probable; under them the common answer, the type most raters lead with and the panel's alpha.
// The trait names and the first columns stay in view while one scroll bar moves the raters'
// columns of both tables together. Raters come from ratings files and tables of raters (chosen,
// dropped or from the command line) and from the main window; choosing a file's column opens that
// file in the main window.

#include "RaterFiles.h"
#include "agreement_alpha.h"
#include "rating_text.h"
#include "ratings_comparison.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QScrollBar;
class QSplitter;
class TDocumentCommands;
class TFrozenColumnTable;

class TCompareForm : public QWidget {
    Q_OBJECT

public:
    // The rows of the types table.
    enum TypesRow { LeadingRow, TopThreeRow, TypesRowCount };
    // The columns of both tables: what the raters share, then one per rater.
    static constexpr int SummaryColumn = 0;
    static constexpr int FirstRatingColumn = 1;

    // A window of its own beside `mainWindow`, whose document commands open the files. It has no
    // parent: a child window would share the main window's activation, and with it the main
    // window's shortcuts, Copy among them.
    TCompareForm(TDocumentCommands& commands, QWidget& mainWindow);

    // Reads each file in turn into columns at the end, a ratings file into one, a table into one
    // per row, or anew into its columns when they are there already; what cannot be read is named
    // with its reason in one message, and the rest is still added.
    void AddFiles(const QStringList& paths);
    // A new comparison of the files, the window shown beside the main window.
    void StartComparison(const QStringList& paths);
    // The main window's ratings as they are now, in a column of their own: added once, brought up
    // to date on every further call.
    void AddMainWindowRatings();
    // The file dialog for several files at once, whose files are added.
    void ChooseFiles();
    // Removes every column.
    void RemoveAll();
    // The whole comparison as tab-separated text with a header row.
    void Copy();
    // The raters are numbered from 0 in the order of their columns. A ratings file's column opens
    // the file in the main window, as "Открыть…" would.
    void LoadColumn(int rating);
    void RemoveColumn(int rating);
    // Shows the window, the first time sized to its contents within the screen's available area
    // and placed beside the main window where there is room.
    void ShowBeside();

    int RatingsCount() const { return static_cast<int>(columns_.size()); }
    // The headers of the raters' columns, same-named files told apart by their folders.
    QStringList ColumnTitles() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void PutColumn(TRater column);
    // Reads the files into columns; returns what could not be read, worded.
    QStringList PutFiles(const QStringList& paths);
    void ShowProblems(const QStringList& problems);
    void Rebuild();
    // `fresh` tells the columns that show another rater or title than before.
    void FillTraits(const tarvel::RatingsComparison& comparison, const QStringList& titles,
                    const std::vector<bool>& fresh);
    void FillTypes(const tarvel::RatingsComparison& comparison, const QStringList& titles,
                   const std::vector<bool>& fresh);
    // Gives both tables the same widths, so that a rater's columns line up.
    void AlignColumns();
    void SaveChart();
    // The rating whose column is current, or -1.
    int ChosenColumn() const;
    // Makes `column` current in both tables.
    void ShowChosen(int column);
    void UpdateButtons();
    QSize FittingSize() const;
    void ShareTablesHeight();
    QSize FrameGuess() const;
    int HeaderHeight() const;

    // What a table column shows, to tell whether it must be filled anew.
    struct TShownColumn {
        QString title;
        QString path;
        tarvel::RatingArray ratings{};

        friend bool operator==(const TShownColumn&, const TShownColumn&) = default;
    };

    TDocumentCommands& commands_;
    QWidget& mainWindow_;
    std::vector<TRater> columns_;
    std::vector<TShownColumn> shown_; // in the order of columns_
    std::array<bool, tarvel::TraitCount> shownSplit_{};
    tarvel::AgreementAlpha alpha_;
    bool placed_ = false;
    TFrozenColumnTable* traits_ = nullptr;
    TFrozenColumnTable* types_ = nullptr;
    QSplitter* tables_ = nullptr;
    QLabel* commonAnswer_ = nullptr;
    QLabel* alphaLine_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnAddMain_ = nullptr;
    QPushButton* btnLoad_ = nullptr;
    QPushButton* btnRemove_ = nullptr;
    QPushButton* btnRemoveAll_ = nullptr;
    QPushButton* btnCopy_ = nullptr;
    QPushButton* btnSaveChart_ = nullptr;
    QPushButton* btnClose_ = nullptr;
};
