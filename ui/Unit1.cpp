// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "AboutInfo.h"
#include "AboutPanelTones.h"
#include "AutoSizeLabel.h"
#include "BarDelegate.h"
#include "CentreOnScreen.h"
#include "ClickLabel.h"
#include "Comb.h"
#include "CompareForm.h"
#include "ControlTips.h"
#include "DesignFont.h"
#include "DocumentCommands.h"
#include "FocusedButton.h"
#include "HelpMenu.h"
#include "MainFormDesign.h"
#include "MenuButton.h"
#include "Panel.h"
#include "Placed.h"
#include "PoleDescriptions.h"
#include "ProgramIcon.h"
#include "RatingsHistory.h"
#include "SpokenTexts.h"
#include "TableTexts.h"
#include "TrackBar.h"
#include "TypeChoice.h"
#include "rating_presets.h"
#include "rating_text.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <cstddef>

using namespace MainFormDesign;

namespace {

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption,
                       const QRect& place) {
    return Placed(new QCheckBox(caption, parent), name, place);
}

TPanel* NewPanel(QWidget* parent, const char* name, const QRect& place) {
    TPanel* panel = Placed(new TPanel(parent), name, place);
    panel->setText(PanelCaption);
    return panel;
}

template <typename Label>
Label* NewAboutLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    Label* label = Placed(new Label(text, parent), name, place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Only the text colour is the label's own: every other colour still comes from its parents.
void SetTextColour(QLabel& label, const QColor& colour) {
    QPalette own;
    own.setColor(QPalette::WindowText, colour);
    label.setPalette(own);
}

QTreeWidget* NewListView(QWidget* parent) {
    QTreeWidget* view = Placed(new QTreeWidget(parent), "ListView", ListViewPlace);
    view->setHeaderLabels({TMainForm::tr(TypeColumnCaption), TMainForm::tr(PercentColumnCaption)});
    view->headerItem()->setTextAlignment(PercentColumn, Qt::AlignRight | Qt::AlignVCenter);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setItemDelegate(new TBarDelegate(view));
    view->setAccessibleName(spoken::Translated(spoken::ResultListName));
    QHeaderView* header = view->header();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(TypeColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(PercentColumn, QHeaderView::Fixed);
    header->resizeSection(PercentColumn, PercentColumnWidth);
    return view;
}

// A row of the result list, holding its entry itself: its bar follows the percentage it shows.
class TResultItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // The entry's name, percentage and type change together, with one notice to the view, and
    // none when the row shows them already.
    void Show(const QString& name, const QString& percent, int type) {
        if (type == type_ && name == name_ && percent == percent_)
            return;
        name_ = name;
        percent_ = percent;
        type_ = type;
        emitDataChanged();
    }

    QVariant data(int column, int role) const override {
        if (IsText(column, role))
            return column == TypeColumn ? name_ : percent_;
        if (IsType(column, role))
            return type_ >= 0 ? QVariant(type_) : QVariant();
        if (column == PercentColumn && role == TBarDelegate::BarPercentRole)
            return percent_.chopped(1).toInt(); // "  6%" shows a bar of 6
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override {
        if (IsText(column, role))
            Show(column == TypeColumn ? value.toString() : name_,
                 column == PercentColumn ? value.toString() : percent_, type_);
        else if (IsType(column, role))
            Show(name_, percent_, value.toInt());
        else
            QTreeWidgetItem::setData(column, role, value);
    }

private:
    static bool IsText(int column, int role) {
        return (role == Qt::DisplayRole || role == Qt::EditRole) &&
               (column == TypeColumn || column == PercentColumn);
    }
    static bool IsType(int column, int role) {
        return column == TypeColumn && role == TTypeChoice::TypeRole;
    }

    QString name_;
    QString percent_;
    int type_ = -1; // none yet
};

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setWindowIcon(ProgramIcon());
    CreateControls();
    FormCreate();
    CreateCommands();
    CreateMenuBar();
    new THelpMenu(*this);
}

TMainForm::~TMainForm() {
    FormDestroy();
}

// The designed controls, created in tab order, which Qt takes as the focus chain. The window keeps
// to the size of what it holds: the menu bar and the client area below it, which fixes its size,
// so a maximize button would have nothing to do.
void TMainForm::CreateControls() {
    setWindowTitle(tr(about::ProgramTitle));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(DesignFont());
    auto* client = new QWidget(this);
    client->setFixedSize(ClientSize);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    BtnCalc = NewButton(client, "BtnCalc", tr(BtnCalcCaption), BtnCalcPlace);
    BtnCalc->setEnabled(false);
    Panel1 = NewPanel(client, "Panel1", Panel1Place);
    BtnReset = NewButton(client, "BtnReset", tr(BtnResetCaption), BtnResetPlace);
    BtnExit = NewButton(client, "BtnExit", tr(BtnExitCaption), BtnExitPlace);
    ListView = NewListView(client);

    Panel2 = NewPanel(client, "Panel2", Panel2Place);
    Label2 = NewAboutLabel<QLabel>(Panel2, "Label2", tr(about::ProgramTitle), Label2Place);
    QFont titleFont = Label2->font();
    titleFont.setBold(true);
    Label2->setFont(titleFont);
    Label1 = NewAboutLabel<QLabel>(Panel2, "Label1", tr(about::Credits), Label1Place);
    Label3 = NewAboutLabel<TClickLabel>(Panel2, "Label3", tr(about::Address), Label3Place);
    ToneAboutPanel();
    QFont linkFont = Label3->font();
    linkFont.setUnderline(true);
    Label3->setFont(linkFont);
    Label3->setCursor(Qt::PointingHandCursor);

    BtnSelect = Placed(new TMenuButton(tr(BtnSelectCaption), client), "BtnSelect", BtnSelectPlace);
    CBAuto = NewCheckBox(client, "CBAuto", tr(CBAutoCaption), CBAutoPlace);
    CBAuto->setChecked(true);
    Panel3 = NewPanel(client, "Panel3", Panel3Place);
    CBLight = NewCheckBox(client, "CBLight", tr(CBLightCaption), CBLightPlace);
    BtnCalc->setToolTip(tr(tips::BtnCalc));
    BtnReset->setToolTip(tr(tips::BtnReset));
    BtnExit->setToolTip(tr(tips::BtnExit));
    BtnSelect->setToolTip(tr(tips::BtnSelect));
    Panel3->setToolTip(tr(tips::Counter));

    connect(BtnCalc, &QPushButton::clicked, this, &TMainForm::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TMainForm::BtnResetClick);
    connect(BtnExit, &QPushButton::clicked, this, &TMainForm::BtnExitClick);
    connect(Label3, &TClickLabel::Clicked, this, &TMainForm::Label3Click);
    connect(BtnSelect, &QPushButton::clicked, this, &TMainForm::BtnSelectClick);
    connect(CBAuto, &QCheckBox::toggled, this, &TMainForm::CBAutoClick);
    connect(CBLight, &QCheckBox::toggled, this, &TMainForm::CBLightClick);
    CreatePopupMenu();
}

// The designed part of the type menu; FormShow appends the types.
void TMainForm::CreatePopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    N1 = PopupMenu1->addAction(tr(N1Caption));
    N1->setObjectName("N1");
    PopupMenu1->setDefaultAction(N1);
    connect(N1, &QAction::triggered, this, &TMainForm::N1Click);
    N2 = PopupMenu1->addSeparator();
    N2->setObjectName("N2");
}

void TMainForm::CreateTraitRow(int trait) {
    const int rowOffset = RowPitch * trait;
    const QString leftName = LeftPoleName(trait);
    const QString rightName = RightPoleName(trait);

    auto* slider = new TTrackBar(Panel1);
    slider->setObjectName(QStringLiteral("Slider%1").arg(trait));
    slider->setRange(-tarvel::MaxRating, tarvel::MaxRating);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(SliderStep);
    slider->setSingleStep(SliderStep);
    slider->setPageStep(SliderStep);
    slider->setGeometry(SliderLeft, SliderTop + rowOffset, SliderWidth, SliderHeight);
    slider->SetPoleNames(leftName, rightName);
    connect(slider, &TTrackBar::Changed, this, &TMainForm::TrackBar1Change);
    // The rows take Panel1's place in the tab order, right after BtnCalc.
    setTabOrder(trait == 0 ? static_cast<QWidget*>(BtnCalc) : Slider(trait - 1), slider);
    RowControls[trait] = slider;

    auto* leftPole = new TAutoSizeLabel(leftName, Qt::AlignRight, Panel1);
    leftPole->setObjectName(QStringLiteral("LeftPole%1").arg(trait));
    leftPole->move(LeftPoleRight - leftPole->width(), LeftPoleTop + rowOffset);
    DescribePole(*leftPole, trait, tarvel::LeftPole);
    RowControls[LeftPoleSlot + trait] = leftPole;

    auto* rightPole = new TAutoSizeLabel(rightName, Qt::AlignLeft, Panel1);
    rightPole->setObjectName(QStringLiteral("RightPole%1").arg(trait));
    rightPole->move(RightPoleLeft, RightPoleTop + rowOffset);
    DescribePole(*rightPole, trait, tarvel::RightPole);
    RowControls[RightPoleSlot + trait] = rightPole;
}

void TMainForm::CreateCommands() {
    TSliderRow sliders{};
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        sliders[trait] = Slider(trait);
    History = new TRatingsHistory(sliders, this);
    Commands = new TDocumentCommands(*this, *History);
    CompareAction = new QAction(tr("С&равнить оценки…"), this);
    CompareAction->setObjectName("ActionCompare");
    connect(CompareAction, &QAction::triggered, this, &TMainForm::CompareRatings);
    Commands->Menu()->addSeparator();
    Commands->Menu()->addAction(CompareAction);
}

// "Файл" and "Правка", with the platform's standard keys.
void TMainForm::CreateMenuBar() {
    const TDocumentCommands::Actions& document = Commands->MenuActions();
    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    file->setObjectName("MenuFile");
    connect(file, &QMenu::aboutToShow, Commands, &TDocumentCommands::FillRecentMenu);
    file->addAction(document.open);
    file->addMenu(document.recent);
    file->addAction(document.save);
    file->addAction(document.saveAs);
    file->addSeparator();
    file->addAction(CompareAction);
    file->addSeparator();
    QAction* exit = file->addAction(tr("В&ыход"), this, &TMainForm::BtnExitClick);
    exit->setObjectName("ActionExit");
    exit->setShortcuts(QKeySequence::Quit);

    QMenu* edit = menuBar()->addMenu(tr("&Правка"));
    edit->setObjectName("MenuEdit");
    QAction* undo = History->Stack().createUndoAction(this, tr("&Отменить"));
    undo->setObjectName("ActionUndo");
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = History->Stack().createRedoAction(this, tr("&Повторить"));
    redo->setObjectName("ActionRedo");
    redo->setShortcuts(QKeySequence::Redo);
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions({document.copy, document.paste});
    edit->addSeparator();
    QAction* reset = edit->addAction(tr("&Сброс"), this, &TMainForm::BtnResetClick);
    reset->setObjectName("ActionReset");
}

TCompareForm& TMainForm::CompareForm() {
    if (!CompareWindow)
        CompareWindow = std::make_unique<TCompareForm>(*Commands, *this);
    return *CompareWindow;
}

void TMainForm::CompareRatings() {
    const QStringList paths = Commands->Dialogs().OpenFileNames(this, Commands->LastFolder());
    if (!paths.isEmpty())
        CompareFiles(paths);
}

// Files chosen here start a new comparison; the comparison window's own command adds to it.
void TMainForm::CompareFiles(const QStringList& paths) {
    CompareForm().StartComparison(paths);
}

TTrackBar* TMainForm::Slider(int trait) const {
    return static_cast<TTrackBar*>(RowControls[trait]);
}

// In trait order, each slider that moves raising its change, as a user's moves do; one step to
// undo.
void TMainForm::SetSliders(const tarvel::RatingArray& ratings) {
    History->Set(ratings);
}

TAutoSizeLabel* TMainForm::LeftPoleLabel(int trait) const {
    return static_cast<TAutoSizeLabel*>(RowControls[LeftPoleSlot + trait]);
}

TAutoSizeLabel* TMainForm::RightPoleLabel(int trait) const {
    return static_cast<TAutoSizeLabel*>(RowControls[RightPoleSlot + trait]);
}

// The about panel's credits and link take their tones from the window's palette, anew with every
// change of it, as a desktop switching between light and dark brings one.
void TMainForm::ToneAboutPanel() {
    SetTextColour(*Label1, CreditsTone(palette()));
    SetTextColour(*Label3, LinkTone(palette()));
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && Label1) // none before the labels stand
        ToneAboutPanel();
}

// The comparison window goes with the main window, as the program's end.
void TMainForm::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (CompareWindow)
        CompareWindow->close();
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) // the window system giving back a minimised window
        return;
    if (!shownBefore_) {
        shownBefore_ = true;
        CentreOnScreen(*this);
    }
    FormShow();
}

// Enter on a button reaches the window unused: Qt's buttons take it only in dialogs.
void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (!PressFocusedButton(*this, *event))
        QMainWindow::keyPressEvent(event);
}

void TMainForm::FormCreate() {
    ResultList.emplace();
    std::array<TTypeChoice::Row, tarvel::TraitCount> rows{};
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        CreateTraitRow(trait);
        rows[trait] = {Slider(trait), LeftPoleLabel(trait), RightPoleLabel(trait)};
    }
    TypeChoice = new TTypeChoice(ListView, rows, this);
    connect(this, &TMainForm::Calculated, TypeChoice, &TTypeChoice::Update);
    BtnCalcClick();
}

// Runs while every control still stands. Qt would free the rows with Panel1 in stacking order,
// which raising a control changes; freeing them here keeps creation order.
void TMainForm::FormDestroy() {
    ResultList.reset();
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        delete RowControls[trait];
        delete RowControls[LeftPoleSlot + trait];
        delete RowControls[RightPoleSlot + trait];
    }
    RowControls.fill(nullptr);
}

// Fills the type menu and the dialog's list at the first showing only: a second filling would list
// every type twice and lose the check marks.
void TMainForm::FormShow() {
    if (typesFilled_)
        return;
    typesFilled_ = true;
    for (int type = 0; type < tarvel::TypeCount; ++type) {
        QAction* item = PopupMenu1->addAction(TypeName(type));
        item->setData(type);
        connect(item, &QAction::triggered, this, [this, item] { Type1Click(*item); });
        const int typesSoFar = type + 1;
        if (typesSoFar % TypeMenuGroupSize == 0 && typesSoFar < tarvel::TypeCount)
            PopupMenu1->addSeparator();
    }
    if (CombForm)
        FillCombForm();
}

// Built as a child, the dialog stays above this window and off the task bar, and lives on hidden
// between openings, keeping its check marks.
TCombForm& TMainForm::CombDialog() {
    if (!CombForm)
        CombForm = new TCombForm(this);
    FillCombForm();
    return *CombForm;
}

void TMainForm::FillCombForm() {
    if (combFilled_)
        return;
    combFilled_ = true;
    CombForm->ClearTypes();
    for (int type = 0; type < tarvel::TypeCount; ++type)
        CombForm->AppendType(TypeName(type));
}

void TMainForm::BtnCalcClick() {
    tarvel::RatingArray ratings{};
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        ratings[trait] = Slider(trait)->value();
    // A fresh result leaves no row selected or current, as the refilled list always has.
    ListView->selectionModel()->clear();
    // Ratings equal to the last calculated ones, as with the closing change of a key press, give
    // the result the view shows already.
    if (ratings != calculatedRatings_) {
        calculatedRatings_ = ratings;
        Estimator.EstimateTypes(tarvel::ComposeRatingText(ratings), *ResultList);

        // The rows are rewritten in place, from the last entry to the first: only cells whose text
        // or bar changes repaint, and the header and the rest of the view stand still.
        const int rows = static_cast<int>(ResultList->size());
        for (int row = 0; row < rows; ++row) {
            const tarvel::ResultEntry& entry = (*ResultList)[ResultList->size() - 1 - row];
            auto* item = static_cast<TResultItem*>(ListView->topLevelItem(row));
            if (!item) {
                item = new TResultItem(ListView);
                item->setTextAlignment(PercentColumn, Qt::AlignRight | Qt::AlignVCenter);
            }
            item->Show(TypeName(entry.Type), QString::fromUtf8(entry.Text()) + u'%', entry.Type);
        }
        while (ListView->topLevelItemCount() > rows)
            delete ListView->topLevelItem(rows);

        Panel3->setText(tr("Число влияющих базисов: %1 из 840").arg(Estimator.InfluencingBases()));
    }
    emit Calculated();
}

void TMainForm::BtnExitClick() {
    close();
}

void TMainForm::BtnResetClick() {
    TypeChoice->Clear();
    SetSliders({});
    BtnCalcClick();
}

void TMainForm::BtnSelectClick() {
    PopupMenu1->popup(BtnSelect->mapToGlobal(QPoint(0, BtnSelect->height())));
}

void TMainForm::CBAutoClick() {
    BtnCalcClick();
    BtnCalc->setEnabled(!CBAuto->isChecked());
}

void TMainForm::CBLightClick() {
    TrackBar1Change();
}

void TMainForm::Label3Click() {
    QDesktopServices::openUrl(QUrl(tr(about::Address)));
}

// On OK every trait goes to the pole all ticked types share, at full strength, or to 0 where they
// differ. The calculations come from the sliders that move, one each; the preset runs none itself.
void TMainForm::N1Click() {
    TCombForm& combForm = CombDialog();
    if (combForm.exec() != QDialog::Accepted)
        return;
    const QList<int> ticked = combForm.CheckedTypes();
    SetSliders(tarvel::CombinationPreset({ticked.data(), static_cast<std::size_t>(ticked.size())}));
}

// Every row is brought up to date, whichever slider moved.
void TMainForm::TrackBar1Change() {
    if (CBAuto->isChecked())
        BtnCalcClick();
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        TTrackBar* slider = Slider(trait);
        const int position = slider->value();
        RightPoleLabel(trait)->SetBold(position > 0);
        LeftPoleLabel(trait)->SetBold(position < 0);
        const int highlighted = CBLight->isChecked() ? position : 0;
        slider->SetSelection(std::min(0, highlighted), std::max(0, highlighted));
    }
    TypeChoice->Update(); // the marks follow the sliders, calculated or not
}

// The sliders go to the type's poles in trait order, each moved one raising its change.
void TMainForm::Type1Click(const QAction& item) {
    SetSliders(tarvel::TypePreset(item.data().toInt()));
}
