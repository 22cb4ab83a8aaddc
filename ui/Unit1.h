#pragma once
// The main window: fifteen trait rows on the left; the about panel, the result list, the basis
// counter and the commands on the right. Its handlers carry one slider change through the
// estimator to the list, the counter and the rows.

#include "estimator.h"
#include "result_list.h"
#include "typology_tables.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TAutoSizeLabel;
class TClickLabel;
class TPanel;
class TTrackBar;

class TMainForm : public QWidget {
    Q_OBJECT

public:
    // RowControls holds the sliders, then the left-pole labels, then the right-pole labels, each
    // group in trait order.
    static constexpr int LeftPoleSlot = tarvel::TraitCount;
    static constexpr int RightPoleSlot = 2 * tarvel::TraitCount;
    static constexpr int RowControlCount = 3 * tarvel::TraitCount;

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

signals:
    // Raised at the end of every run of the calculation action.
    void Calculated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void CreateTraitRow(int trait);
    TTrackBar* Slider(int trait) const;
    TAutoSizeLabel* LeftPoleLabel(int trait) const;
    TAutoSizeLabel* RightPoleLabel(int trait) const;

    void FormCreate();
    void FormDestroy();
    void FormShow();
    void BtnCalcClick();
    void BtnExitClick();
    void BtnResetClick();
    void BtnSelectClick();
    void CBAutoClick();
    void CBLightClick();
    void Label3Click();
    void TrackBar1Change();

    QPushButton* BtnCalc = nullptr;
    TPanel* Panel1 = nullptr;
    QPushButton* BtnReset = nullptr;
    QPushButton* BtnExit = nullptr;
    QTreeWidget* ListView = nullptr;
    TPanel* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    TClickLabel* Label3 = nullptr;
    QPushButton* BtnSelect = nullptr;
    QCheckBox* CBAuto = nullptr;
    TPanel* Panel3 = nullptr;
    QCheckBox* CBLight = nullptr;

    std::array<QWidget*, RowControlCount> RowControls{};
    std::optional<tarvel::ResultList> ResultList;
    tarvel::TypeEstimator Estimator;
    bool shownBefore_ = false;
};
