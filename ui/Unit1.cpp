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
#include "FocusLabel.h"
#include "FocusedButton.h"
#include "HelpMenu.h"
#include "MainFormDesign.h"
#include "MenuButton.h"
#include "Placed.h"
#include "PoleDescriptions.h"
#include "ProgramIcon.h"
#include "RatingsHistory.h"
#include "ResultView.h"
#include "SpokenNotice.h"
#include "SpokenTexts.h"
#include "TableTexts.h"
#include "TrackBar.h"
#include "TypeChoice.h"
#include "WrappedToolTip.h"
#include "rating_presets.h"
#include "rating_text.h"
#include "table_names.h"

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

// A panel as designed: framed by a lowered outer and a raised inner line, the etched box of Qt's
// frames.
template <typename Frame> Frame* NewPanel(QWidget* parent, const char* name, const QRect& place) {
    Frame* panel = Placed(new Frame(parent), name, place);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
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
    QTreeWidget* view = Placed(new TResultView(parent), "ListView", ListViewPlace);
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
    void Show(const QString& name, const tarvel::ResultEntry& entry) {
        if (entry.Type == type_ && entry.Percentage == percent_ && name == name_)
            return;
        name_ = name;
        percent_ = entry.Percentage;
        percentText_ = QString::fromLatin1(entry.Text()) + u'%';
        type_ = entry.Type;
        emitDataChanged();
    }

    QVariant data(int column, int role) const override {
        if (role == Qt::DisplayRole && column == TypeColumn)
            return name_;
        if (role == Qt::DisplayRole && column == PercentColumn)
            return percentText_;
        if (role == TTypeChoice::TypeRole && column == TypeColumn)
            return type_ >= 0 ? QVariant(type_) : QVariant();
        if (role == TBarDelegate::BarPercentRole && column == PercentColumn)
            return percent_;
        // The chosen type's summary, wherever the row is hovered or read: wrapped as a tip,
        // unbroken for a screen reader.
        if (role == Qt::ToolTipRole)
            return WrappedToolTip(
                QTreeWidgetItem::data(TypeColumn, TTypeChoice::SummaryRole).toString());
        if (role == Qt::AccessibleDescriptionRole)
            return QTreeWidgetItem::data(TypeColumn, TTypeChoice::SummaryRole);
        return QTreeWidgetItem::data(column, role);
    }

private:
    QString name_;
    QString percentText_;
    int percent_ = 0;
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
    Panel1 = NewPanel<QFrame>(client, "Panel1", Panel1Place);
    BtnReset = NewButton(client, "BtnReset", tr(BtnResetCaption), BtnResetPlace);
    BtnExit = NewButton(client, "BtnExit", tr(BtnExitCaption), BtnExitPlace);
    ListView = NewListView(client);

    Panel2 = NewPanel<QFrame>(client, "Panel2", Panel2Place);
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
    Panel3 = NewPanel<TFocusLabel>(client, "Panel3", Panel3Place);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFocusPolicy(Qt::TabFocus); // the counter, reached from the keyboard
    CBLight = NewCheckBox(client, "CBLight", tr(CBLightCaption), CBLightPlace);
    CBLight->setAccessibleName(CBLight->text().trimmed()); // the caption ends in a blank
    SetToolTip(*BtnCalc, tr(tips::BtnCalc));
    SetToolTip(*BtnReset, tr(tips::BtnReset));
    SetToolTip(*BtnExit, tr(tips::BtnExit));
    SetToolTip(*BtnSelect, tr(tips::BtnSelect));
    SetToolTip(*CBAuto, tr(tips::CBAuto));
    SetToolTip(*Panel3, tr(tips::Counter));
    SetToolTip(*CBLight, tr(tips::CBLight));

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
    // A menu that opens with an item active is heard opening: the screen reader speaks the item.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1->setActiveAction(N1); });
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
    connect(History, &TRatingsHistory::Replayed, this, &TMainForm::TrackBar1Change);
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

// The sliders move out of sight of a screen reader, whose focus is on the menu or the dialog: it
// hears how many moved.
void TMainForm::Preset(const tarvel::RatingArray& ratings) {
    int moved = 0;
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        moved += Slider(trait)->value() != ratings[trait] ? 1 : 0;
    SetSliders(ratings);
    TSpokenNotice::Say(*this, spoken::Translated(spoken::SlidersMoved).arg(moved));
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
    Estimator.EstimateTypes(ratings, *ResultList);

    // The rows are rewritten in place, from the last entry to the first: only rows whose text or
    // bar changes repaint, and the header and the rest of the view stand still.
    const int rows = static_cast<int>(ResultList->size());
    for (int row = 0; row < rows; ++row) {
        const tarvel::ResultEntry& entry = (*ResultList)[ResultList->size() - 1 - row];
        auto* item = static_cast<TResultItem*>(ListView->topLevelItem(row));
        if (!item) {
            item = new TResultItem(ListView);
            item->setTextAlignment(PercentColumn, Qt::AlignRight | Qt::AlignVCenter);
        }
        item->Show(TypeName(entry.Type), entry);
    }
    while (ListView->topLevelItemCount() > rows)
        delete ListView->topLevelItem(rows);

    Panel3->setText(tr(tarvel::CounterFormat).arg(Estimator.InfluencingBases()));
    TypeChoice->Update(*ResultList);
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
    Preset(tarvel::CombinationPreset({ticked.data(), static_cast<std::size_t>(ticked.size())}));
}

// Every row is brought up to date, whichever slider moved. An undo or a redo runs this once, when
// all the sliders it moves stand.
void TMainForm::TrackBar1Change() {
    if (History->Replaying())
        return;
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
    if (!CBAuto->isChecked())
        TypeChoice->Update(*ResultList); // the marks follow the sliders, calculated or not
}

// The sliders go to the type's poles in trait order, each moved one raising its change.
void TMainForm::Type1Click(const QAction& item) {
    Preset(tarvel::TypePreset(item.data().toInt()));
}
