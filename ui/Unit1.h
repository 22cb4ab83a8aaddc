// SPDX-License-Identifier: MIT
#pragma once
// The main window: fifteen trait rows on the left; the about panel, the result list, the basis
// counter and the commands on the right, all in the designed client area, its central widget. Its
// handlers carry one slider change through the estimator to the list, the counter and the rows; the
// type menu of "Выбор" and the combination dialog preset the sliders. The menu bar above the client
// area holds the file commands, undo and redo of the ratings, copy, paste and reset.

#include "estimator.h"
#include "rating_text.h"
#include "result_list.h"
#include "typology_tables.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class TAutoSizeLabel;
class TClickLabel;
class TCombForm;
class TCompareForm;
class TDocumentCommands;
class TRatingsHistory;
class TTrackBar;
class TTypeChoice;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // RowControls holds the sliders, then the left-pole labels, then the right-pole labels, each
    // group in trait order.
    static constexpr int LeftPoleSlot = tarvel::TraitCount;
    static constexpr int RightPoleSlot = 2 * tarvel::TraitCount;
    static constexpr int RowControlCount = 3 * tarvel::TraitCount;

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The combination dialog. Without one handed over before the first showing, the window builds
    // its own on the first opening, so that start-up does without it.
    void SetCombForm(TCombForm* combForm) { CombForm = combForm; }

    // Open, save, copy, paste, drops and the question before changes are lost.
    TDocumentCommands& DocumentCommands() const { return *Commands; }

    // The comparison window, built on its first use and kept, hidden when closed.
    TCompareForm& CompareForm();
    // "Сравнить оценки…": several files chosen at once, shown side by side.
    void CompareRatings();
    // The comparison window brought forward with these files added.
    void CompareFiles(const QStringList& paths);

signals:
    // Raised at the end of every run of the calculation action.
    void Calculated();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void CreatePopupMenu();
    void CreateTraitRow(int trait);
    void CreateCommands();
    void CreateMenuBar();
    void ToneAboutPanel();
    TTrackBar* Slider(int trait) const;
    void SetSliders(const tarvel::RatingArray& ratings);
    void Preset(const tarvel::RatingArray& ratings);
    TAutoSizeLabel* LeftPoleLabel(int trait) const;
    TAutoSizeLabel* RightPoleLabel(int trait) const;

    void FormCreate();
    void FormDestroy();
    void FormShow();
    TCombForm& CombDialog();
    void FillCombForm();
    void BtnCalcClick();
    void BtnExitClick();
    void BtnResetClick();
    void BtnSelectClick();
    void CBAutoClick();
    void CBLightClick();
    void Label3Click();
    void N1Click();
    void TrackBar1Change();
    void Type1Click(const QAction& item);

    QPushButton* BtnCalc = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* BtnReset = nullptr;
    QPushButton* BtnExit = nullptr;
    QTreeWidget* ListView = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    TClickLabel* Label3 = nullptr;
    QPushButton* BtnSelect = nullptr;
    QCheckBox* CBAuto = nullptr;
    QLabel* Panel3 = nullptr;
    QCheckBox* CBLight = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    TCombForm* CombForm = nullptr;
    TRatingsHistory* History = nullptr;
    TDocumentCommands* Commands = nullptr;
    QAction* CompareAction = nullptr;
    std::unique_ptr<TCompareForm> CompareWindow;
    TTypeChoice* TypeChoice = nullptr;

    std::array<QWidget*, RowControlCount> RowControls{};
    std::optional<tarvel::ResultList> ResultList;
    tarvel::TypeEstimator Estimator;
    bool shownBefore_ = false;
    bool typesFilled_ = false;
    bool combFilled_ = false;
};
