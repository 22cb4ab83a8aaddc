// SPDX-License-Identifier: MIT
#include "CompareForm.h"

#include "ComparisonTexts.h"
#include "ComparisonTsv.h"
#include "DocumentCommands.h"
#include "FocusedButton.h"
#include "FrozenColumnTable.h"
#include "Language.h"
#include "LeanDelegate.h"
#include "PlaceBeside.h"
#include "SpokenTexts.h"
#include "TableTexts.h"
#include "TraitsChart.h"
#include "comparison_words.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// The agreement column wraps its words within this many average characters.
constexpr int SummaryColumnCharacters = 34;
// Rows a table keeps in view however small the window is made.
constexpr int MinTraitRows = 3;
constexpr int CellPadding = 8; // pixels beside a cell's text
constexpr int TraitLines = 2;  // an agreement phrase wraps into two lines at most
constexpr int MaxTypeLines = 6;
constexpr int FrameGuessLines = 4; // a title bar and the frame's edges, in lines of text

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

TFrozenColumnTable* NewTable(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* table = new TFrozenColumnTable(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab goes on to the next control
    table->setWordWrap(true);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // the same width in both tables
    table->horizontalHeader()->setSectionsMovable(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setTextElideMode(Qt::ElideMiddle);
    table->verticalHeader()->setSectionsClickable(false);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto* delegate = new TLeanDelegate(table);
    table->setItemDelegate(delegate);
    table->FrozenView()->setItemDelegate(delegate);
    return table;
}

QTableWidgetItem* NewCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* CellAt(QTableWidget& table, int row, int column) {
    QTableWidgetItem* item = table.item(row, column);
    if (!item) {
        item = NewCell(QString());
        table.setItem(row, column, item);
    }
    return item;
}

QTableWidgetItem* HeaderAt(QTableWidget& table, Qt::Orientation orientation, int section) {
    const bool across = orientation == Qt::Horizontal;
    QTableWidgetItem* item =
        across ? table.horizontalHeaderItem(section) : table.verticalHeaderItem(section);
    if (!item) {
        item = new QTableWidgetItem;
        if (across)
            table.setHorizontalHeaderItem(section, item);
        else
            table.setVerticalHeaderItem(section, item);
    }
    return item;
}

// Headers and cells are filled before they join the table, which then tells its views once
// rather than for each of their texts.
void SetRatingHeader(QTableWidget& table, int column, const QString& title, const TRater& rater) {
    auto* header = new QTableWidgetItem(title);
    header->setToolTip(rater.path.isEmpty() ? title : QDir::toNativeSeparators(rater.path));
    table.setHorizontalHeaderItem(column, header);
}

// Many types at one percentage in a line of their own; each of them in full in the tooltip and
// for a screen reader.
void SetTypesCell(QTableWidget& table, int row, int column,
                  std::span<const tarvel::ListedType> types) {
    const QString lineBreak = QStringLiteral("\n");
    const QString full = compared::ListedTypes(types, lineBreak);
    QTableWidgetItem* cell = NewCell(compared::ListedTypesInBrief(types, lineBreak));
    cell->setToolTip(full);
    cell->setData(Qt::AccessibleTextRole, full);
    table.setItem(row, column, cell);
}

int LineCount(const QString& text) {
    return static_cast<int>(text.count(u'\n')) + 1;
}

} // namespace

TCompareForm::TCompareForm(TDocumentCommands& commands, QWidget& mainWindow)
    : commands_(commands), mainWindow_(mainWindow) {
    setObjectName("CompareForm");
    setWindowTitle(tr("Сравнение оценок — Тарвель"));
    setAcceptDrops(true);
    CreateControls();
    Rebuild();
}

void TCompareForm::CreateControls() {
    btnAdd_ = NewButton(this, "BtnAdd", tr("&Добавить файлы…"));
    btnAddMain_ = NewButton(this, "BtnAddMain", tr("Добавить оценки &главного окна"));
    btnLoad_ = NewButton(this, "BtnLoad", tr("&Открыть в главном окне"));
    btnRemove_ = NewButton(this, "BtnRemove", tr("&Убрать столбец"));
    btnRemoveAll_ = NewButton(this, "BtnRemoveAll", tr("Убрать &все"));
    btnCopy_ = NewButton(this, "BtnCopy", tr("&Копировать"));
    btnSaveChart_ = NewButton(this, "BtnSaveChart", tr("Со&хранить диаграмму…"));
    btnSaveChart_->setToolTip(tr("Оценки всех признаков одной картинкой PNG"));
    btnClose_ = NewButton(this, "BtnClose", tr("&Закрыть"));

    traits_ = NewTable(this, "TraitsTable", tr("Оценки признаков"));
    types_ = NewTable(this, "TypesTable", tr("Вероятные типы"));
    traits_->setRowCount(tarvel::TraitCount);
    types_->setRowCount(TypesRowCount);
    // The frozen views repeat the tables' first columns for the eye; a screen reader finds them
    // in the tables, and names them so if it meets them.
    traits_->FrozenView()->setAccessibleName(compared::AccordHeader());
    types_->FrozenView()->setAccessibleName(compared::CommonHeader());
    // One scroll bar, under the types, moves the raters' columns of both tables.
    traits_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(types_->horizontalScrollBar(), &QScrollBar::valueChanged,
            traits_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(traits_->horizontalScrollBar(), &QScrollBar::valueChanged,
            types_->horizontalScrollBar(), &QScrollBar::setValue);
    auto* traitsLabel = new QLabel(tr("&Признаки:"), this);
    traitsLabel->setBuddy(traits_);
    auto* typesLabel = new QLabel(tr("&Типы:"), this);
    typesLabel->setBuddy(types_);
    const auto newLine = [this](const char* name, const QString& accessibleName) {
        auto* line = new QLabel(this);
        line->setObjectName(name);
        line->setAccessibleName(accessibleName);
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        line->setFocusPolicy(Qt::StrongFocus); // a tab stop, so that the keyboard reaches it
        return line;
    };
    commonAnswer_ = newLine("CommonAnswer", tr("Общий ответ"));
    alphaLine_ = newLine("Alpha", tr("Согласие оценщиков"));
    alphaLine_->setToolTip(tr("Альфа Криппендорфа по пятнадцати признакам, порядковая: 1 — полное "
                              "согласие, 0 — не больше случайного; оценка 0 не считается"));

    auto* commands = new QGridLayout;
    int place = 0;
    for (QPushButton* button : {btnAdd_, btnAddMain_, btnRemove_, btnRemoveAll_})
        commands->addWidget(button, 0, place++);
    place = 0;
    for (QPushButton* button : {btnLoad_, btnCopy_, btnSaveChart_})
        commands->addWidget(button, 1, place++);
    commands->addWidget(btnClose_, 1, 3);
    commands->setColumnStretch(4, 1);
    // The tables share the height between them, as the user moves the line between them; the
    // answer and the alpha below stay in view.
    tables_ = new QSplitter(Qt::Vertical, this);
    tables_->setObjectName("Tables");
    tables_->setChildrenCollapsible(false);
    for (const auto& [label, table] : {std::pair<QLabel*, QWidget*>{traitsLabel, traits_},
                                       std::pair<QLabel*, QWidget*>{typesLabel, types_}}) {
        auto* pane = new QWidget(tables_);
        auto* paneLayout = new QVBoxLayout(pane);
        paneLayout->setContentsMargins(QMargins());
        paneLayout->setSizeConstraint(QLayout::SetMinAndMaxSize); // no taller than its table
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        paneLayout->addWidget(label);
        paneLayout->addWidget(table, 1);
        tables_->addWidget(pane);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(tables_, 1);
    layout->addWidget(commonAnswer_);
    layout->addWidget(alphaLine_);

    QWidget* order[] = {btnAdd_,  btnAddMain_, btnRemove_,    btnRemoveAll_,
                        btnLoad_, btnCopy_,    btnSaveChart_, btnClose_,
                        traits_,  types_,      commonAnswer_, alphaLine_};
    for (std::size_t index = 1; index < std::size(order); ++index)
        setTabOrder(order[index - 1], order[index]);

    connect(btnAdd_, &QPushButton::clicked, this, &TCompareForm::ChooseFiles);
    connect(btnAddMain_, &QPushButton::clicked, this, &TCompareForm::AddMainWindowRatings);
    connect(btnLoad_, &QPushButton::clicked, this, [this] { LoadColumn(ChosenColumn()); });
    connect(btnRemove_, &QPushButton::clicked, this, [this] { RemoveColumn(ChosenColumn()); });
    connect(btnRemoveAll_, &QPushButton::clicked, this, &TCompareForm::RemoveAll);
    connect(btnCopy_, &QPushButton::clicked, this, &TCompareForm::Copy);
    connect(btnSaveChart_, &QPushButton::clicked, this, &TCompareForm::SaveChart);
    connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);

    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TCompareForm::Copy);
    addAction(copy);
    auto* open = new QAction(this);
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &TCompareForm::ChooseFiles);
    addAction(open);

    // The two tables choose the same column; Enter or a double click on it opens it.
    for (TFrozenColumnTable* table : {traits_, types_}) {
        table->installEventFilter(this);
        connect(table, &QTableWidget::currentCellChanged, this,
                [this](int, int column) { ShowChosen(column); });
        connect(table, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
            LoadColumn(index.column() - FirstRatingColumn);
        });
        connect(table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
                [this](int column) { LoadColumn(column - FirstRatingColumn); });
    }
}

void TCompareForm::AddFiles(const QStringList& paths) {
    const QStringList problems = PutFiles(paths);
    Rebuild();
    ShowProblems(problems);
}

// The window is sized to the files it shows, so it opens once they are read, before any message.
void TCompareForm::StartComparison(const QStringList& paths) {
    columns_.clear();
    shown_.clear();
    const QStringList problems = PutFiles(paths);
    Rebuild();
    ShowBeside();
    ShowProblems(problems);
}

QStringList TCompareForm::PutFiles(const QStringList& paths) {
    QStringList problems;
    for (const QString& path : paths) {
        TRaterFileReading reading = ReadRaterFile(path);
        problems += reading.problems;
        for (TRater& rater : reading.raters)
            PutColumn(std::move(rater));
    }
    return problems;
}

void TCompareForm::ShowProblems(const QStringList& problems) {
    if (!problems.isEmpty())
        commands_.Dialogs().ShowProblem(
            this, tr("Не удалось добавить в сравнение:\n%1").arg(problems.join(u'\n')));
}

void TCompareForm::AddMainWindowRatings() {
    PutColumn({tr("Главное окно"), QString(), 0, commands_.Ratings()});
    Rebuild();
}

// A column's ratings replace those of the column from the same file and row, the main window's
// having none, or go at the end.
void TCompareForm::PutColumn(TRater column) {
    const auto held = std::find_if(columns_.begin(), columns_.end(), [&](const TRater& c) {
        return c.path == column.path && c.row == column.row;
    });
    if (held != columns_.end())
        *held = std::move(column);
    else
        columns_.push_back(std::move(column));
}

void TCompareForm::ChooseFiles() {
    const QStringList paths = commands_.Dialogs().OpenFileNames(this, commands_.LastFolder());
    if (!paths.isEmpty())
        AddFiles(paths);
}

void TCompareForm::RemoveAll() {
    columns_.clear();
    shown_.clear();
    Rebuild();
}

void TCompareForm::Copy() {
    std::vector<tarvel::RatingArray> ratings;
    for (const TRater& column : columns_)
        ratings.push_back(column.ratings);
    QApplication::clipboard()->setText(ComparisonTsv(ColumnTitles(), ratings));
}

// Through the main window's own open, so that its question before changes are lost, its messages
// and its title follow, and the main window comes forward with the file's ratings. A table's row
// is no file of its own and has nothing to open.
void TCompareForm::LoadColumn(int rating) {
    if (rating < 0 || rating >= RatingsCount() || columns_[rating].path.isEmpty() ||
        columns_[rating].row != 0)
        return;
    if (!commands_.OpenFile(columns_[rating].path))
        return;
    mainWindow_.raise();
    mainWindow_.activateWindow();
}

void TCompareForm::RemoveColumn(int rating) {
    if (rating < 0 || rating >= RatingsCount())
        return;
    columns_.erase(columns_.begin() + rating);
    shown_.erase(shown_.begin() + rating);
    traits_->removeColumn(FirstRatingColumn + rating);
    types_->removeColumn(FirstRatingColumn + rating);
    Rebuild();
}

// Each time it opens it fits what it shows; it keeps the place the user gave it.
void TCompareForm::ShowBeside() {
    const bool opening = !isVisible();
    if (opening) {
        resize(FittingSize());
        if (!placed_)
            PlaceBeside(*this, mainWindow_, FrameGuess());
        placed_ = true;
    }
    show();
    if (opening)
        ShareTablesHeight(); // from the shown window's heights
    raise();
    activateWindow();
}

// The types table as tall as its rows where they take no more than half the tables' room, and
// half of it otherwise, so that a short window shows both; the traits table the rest.
void TCompareForm::ShareTablesHeight() {
    layout()->activate();
    const QWidget* typesPane = tables_->widget(1);
    const int room = tables_->height() - tables_->handleWidth();
    const int typesHeight =
        std::clamp(room / 2, typesPane->minimumHeight(), typesPane->maximumHeight());
    tables_->setSizes({room - typesHeight, typesHeight});
}

// The main window's frame, or before the window manager has framed it, a title bar's worth.
QSize TCompareForm::FrameGuess() const {
    const QSize frame = mainWindow_.frameGeometry().size() - mainWindow_.geometry().size();
    return frame.isEmpty() ? QSize(0, FrameGuessLines * fontMetrics().height()) : frame;
}

// Every trait and as many raters as the screen's available area holds, and never more than it.
QSize TCompareForm::FittingSize() const {
    const QRect available = mainWindow_.screen()->availableGeometry();
    const QSize frame = FrameGuess();
    int tableWidth = 2 * traits_->frameWidth() + traits_->verticalHeader()->width() +
                     traits_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < traits_->columnCount(); ++column)
        tableWidth += traits_->columnWidth(column);
    int traitsHeight = HeaderHeight();
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        traitsHeight += traits_->rowHeight(trait);
    const QSize hint = sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int width = std::max(hint.width(), tableWidth + margins.left() + margins.right());
    const int height = hint.height() + std::max(0, traitsHeight - traits_->sizeHint().height());
    return QSize(width, height).boundedTo(available.size() - frame).expandedTo(minimumSizeHint());
}

void TCompareForm::SaveChart() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Сохранить диаграмму"),
                                                      commands_.LastFolder(), TraitsChartFilter());
    if (path.isEmpty())
        return;
    std::vector<tarvel::RatingArray> ratings;
    for (const TRater& column : columns_)
        ratings.push_back(column.ratings);
    if (const std::optional<QString> problem = SaveTraitsChart(path, ratings, palette()))
        commands_.Dialogs().ShowProblem(
            this,
            tr("Не удалось сохранить «%1»: %2").arg(QDir::toNativeSeparators(path), *problem));
}

// A table would copy its one current cell on Ctrl+C; in this window Copy is the whole comparison.
bool TCompareForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TCompareForm::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

// Taken after the drop has ended, so that a message does not keep the dragging program waiting.
void TCompareForm::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, paths] { AddFiles(paths); }, Qt::QueuedConnection);
}

void TCompareForm::keyPressEvent(QKeyEvent* event) {
    if (PressFocusedButton(*this, *event))
        return;
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Delete)
        RemoveColumn(ChosenColumn());
    else
        QWidget::keyPressEvent(event);
}

// Same-named columns get their folder's name; where the folders are named alike too, the whole
// folder; a table's rows of one name, their row.
QStringList TCompareForm::ColumnTitles() const {
    QHash<QString, int> uses;
    for (const TRater& column : columns_)
        ++uses[column.name];
    QStringList titles;
    for (const TRater& column : columns_) {
        if (uses.value(column.name) < 2 || column.path.isEmpty()) {
            titles.append(column.name);
            continue;
        }
        const QString folder = QFileInfo(column.path).dir().dirName();
        const bool folderShared =
            std::any_of(columns_.begin(), columns_.end(), [&](const TRater& c) {
                return c.name == column.name && c.path != column.path &&
                       QFileInfo(c.path).dir().dirName() == folder;
            });
        const QString place =
            column.row != 0
                ? tr("строка %1").arg(column.row)
                : (folderShared ? QDir::toNativeSeparators(QFileInfo(column.path).absolutePath())
                                : folder);
        titles.append(tr("%1 (%2)").arg(column.name, place));
    }
    return titles;
}

void TCompareForm::Rebuild() {
    std::vector<tarvel::RatingArray> ratings;
    for (const TRater& column : columns_)
        ratings.push_back(column.ratings);
    const tarvel::RatingsComparison comparison = tarvel::CompareRatings(ratings);
    alpha_ = tarvel::TraitsAlpha(ratings);
    // The column chosen stays chosen while it stands; at first, the first rating.
    const int chosen = std::clamp(ChosenColumn(), 0, std::max(RatingsCount() - 1, 0));
    const QStringList titles = ColumnTitles();
    std::vector<bool> fresh(columns_.size());
    shown_.resize(columns_.size());
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const TShownColumn now{titles[static_cast<int>(column)], columns_[column].path,
                               columns_[column].ratings};
        fresh[column] = !(shown_[column] == now);
        shown_[column] = now;
    }
    for (TFrozenColumnTable* table : {traits_, types_})
        table->setColumnCount(FirstRatingColumn + RatingsCount());
    FillTraits(comparison, titles, fresh);
    FillTypes(comparison, titles, fresh);
    AlignColumns();
    QString answer = compared::CommonAnswer(comparison.commonAnswer, RatingsCount());
    if (comparison.commonAnswer.empty() && RatingsCount() > 0)
        answer += u'\n' + compared::MostLeading(comparison, RatingsCount());
    commonAnswer_->setText(answer);
    alphaLine_->setText(QString::fromStdString(tarvel::AlphaText(alpha_, TranslatedLanguage())));
    ShowChosen(RatingsCount() > 0 ? FirstRatingColumn + chosen : SummaryColumn);
    for (TFrozenColumnTable* table : {traits_, types_})
        table->LayOutNow();
}

// The cells of a rater's column that still show that rater, under the same title, are left as
// they are, so that adding one rater to many fills one column: only the summaries and what a
// change of dispute marks are brought up to date throughout.
void TCompareForm::FillTraits(const tarvel::RatingsComparison& comparison,
                              const QStringList& titles, const std::vector<bool>& fresh) {
    const int count = RatingsCount();
    HeaderAt(*traits_, Qt::Horizontal, SummaryColumn)->setText(compared::AccordHeader());
    QFont bold = traits_->font();
    bold.setBold(true);
    const QString description = compared::DisputedDescription();
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        const QString left = LeftPoleName(trait);
        const QString right = RightPoleName(trait);
        const tarvel::TraitComparison& accord = comparison.traits[trait];
        // Only a split is marked: a clear majority with a dissenter or two is no dispute.
        const bool split = accord.accord == tarvel::TraitAccord::Split;
        const bool marksChanged = split != shownSplit_[trait];
        shownSplit_[trait] = split;
        const QString marks = split ? description : QString();
        std::array<QString, 2 * tarvel::MaxRating + 1> spokenRatings; // each worded once
        for (int column = 0; column < count; ++column) {
            if (!fresh[column]) {
                if (marksChanged)
                    traits_->item(trait, FirstRatingColumn + column)
                        ->setData(Qt::AccessibleDescriptionRole, marks);
                continue;
            }
            const int rating = columns_[column].ratings[trait];
            QString& spokenRating = spokenRatings[rating + tarvel::MaxRating];
            if (spokenRating.isNull())
                spokenRating = spoken::Rating(rating, tarvel::MaxRating, left, right);
            QTableWidgetItem* cell = NewCell(compared::SignedRating(rating));
            cell->setData(Qt::AccessibleTextRole, spokenRating);
            cell->setToolTip(spokenRating);
            cell->setData(TLeanDelegate::LeanRole, rating);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setData(Qt::AccessibleDescriptionRole, marks);
            traits_->setItem(trait, FirstRatingColumn + column, cell);
        }
        QTableWidgetItem* header = HeaderAt(*traits_, Qt::Vertical, trait);
        header->setText(spoken::PolePair(left, right));
        QTableWidgetItem* agreement = CellAt(*traits_, trait, SummaryColumn);
        agreement->setText(compared::Accord(accord, trait));
        agreement->setToolTip(compared::AccordCounts(accord));
        header->setFont(split ? bold : traits_->font());
        agreement->setFont(split ? bold : traits_->font());
        header->setData(Qt::AccessibleDescriptionRole, split ? description : QString());
        agreement->setData(Qt::AccessibleDescriptionRole,
                           split ? description : compared::AccordCounts(accord));
    }
    for (int column = 0; column < count; ++column) {
        if (fresh[column])
            SetRatingHeader(*traits_, FirstRatingColumn + column, titles[column], columns_[column]);
    }
}

void TCompareForm::FillTypes(const tarvel::RatingsComparison& comparison, const QStringList& titles,
                             const std::vector<bool>& fresh) {
    HeaderAt(*types_, Qt::Vertical, LeadingRow)->setText(compared::LeadingHeader());
    HeaderAt(*types_, Qt::Vertical, TopThreeRow)->setText(compared::TopThreeHeader());
    HeaderAt(*types_, Qt::Horizontal, SummaryColumn)->setText(compared::CommonHeader());
    const QString lineBreak = QStringLiteral("\n");
    QTableWidgetItem* leading = CellAt(*types_, LeadingRow, SummaryColumn);
    leading->setText(compared::CommonTypes(comparison.commonLeading, lineBreak));
    leading->setToolTip(compared::LeadingCounts(comparison));
    leading->setData(Qt::AccessibleDescriptionRole, leading->toolTip());
    CellAt(*types_, TopThreeRow, SummaryColumn)
        ->setText(compared::CommonTypes(comparison.commonAnswer, lineBreak));
    for (int column = 0; column < RatingsCount(); ++column) {
        if (!fresh[column])
            continue;
        SetRatingHeader(*types_, FirstRatingColumn + column, titles[column], columns_[column]);
        const tarvel::RatingEstimate& estimate = comparison.estimates[column];
        SetTypesCell(*types_, LeadingRow, FirstRatingColumn + column, estimate.leading);
        SetTypesCell(*types_, TopThreeRow, FirstRatingColumn + column, estimate.topThree);
    }
}

// Fixed widths and heights measured on a few texts, not on every cell: a rater's column is as
// wide in both tables, and the first columns and the row headers are too.
void TCompareForm::AlignColumns() {
    const QFontMetrics metrics = traits_->fontMetrics();
    int ratingWidth =
        2 * tarvel::MaxRating * TLeanDelegate::BarStep(metrics) + 4 * TLeanDelegate::BarGap;
    for (const QString& widest : compared::BriefWidestCells())
        ratingWidth = std::max(ratingWidth, metrics.horizontalAdvance(widest));
    ratingWidth += 2 * CellPadding;
    int summaryWidth = metrics.horizontalAdvance(compared::AccordHeader());
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        summaryWidth = std::max(
            summaryWidth, metrics.horizontalAdvance(traits_->item(trait, SummaryColumn)->text()));
    for (int row = 0; row < TypesRowCount; ++row) {
        for (const QString& line : types_->item(row, SummaryColumn)->text().split(u'\n'))
            summaryWidth = std::max(summaryWidth, metrics.horizontalAdvance(line));
    }
    summaryWidth = std::min(summaryWidth, SummaryColumnCharacters * metrics.averageCharWidth()) +
                   2 * CellPadding;
    const int headerWidth = std::max(traits_->verticalHeader()->sizeHint().width(),
                                     types_->verticalHeader()->sizeHint().width());
    const int lineHeight = metrics.lineSpacing();
    const int traitRowHeight = TraitLines * lineHeight + TLeanDelegate::BarHeight +
                               3 * TLeanDelegate::BarGap + CellPadding;
    for (TFrozenColumnTable* table : {traits_, types_}) {
        // Setting it resizes every column, the first as well, even to the size it has.
        if (table->horizontalHeader()->defaultSectionSize() != ratingWidth)
            table->horizontalHeader()->setDefaultSectionSize(ratingWidth);
        table->setColumnWidth(SummaryColumn, summaryWidth);
        table->verticalHeader()->setFixedWidth(headerWidth);
    }
    traits_->verticalHeader()->setDefaultSectionSize(traitRowHeight);
    traits_->FrozenView()->verticalHeader()->setDefaultSectionSize(traitRowHeight);
    for (int row = 0; row < TypesRowCount; ++row) {
        int lines = 1;
        for (int column = 0; column < types_->columnCount(); ++column)
            lines = std::max(lines, LineCount(types_->item(row, column)->text()));
        types_->setRowHeight(row, std::min(lines, MaxTypeLines) * lineHeight + CellPadding);
    }
    const int tableHeader = HeaderHeight();
    traits_->setMinimumHeight(tableHeader + MinTraitRows * traitRowHeight);
    int typesHeight = tableHeader + types_->horizontalScrollBar()->sizeHint().height();
    for (int row = 0; row < TypesRowCount; ++row)
        typesHeight += types_->rowHeight(row);
    types_->setMinimumHeight(tableHeader + types_->horizontalScrollBar()->sizeHint().height() +
                             types_->rowHeight(LeadingRow));
    types_->setMaximumHeight(typesHeight);
}

// The header's line of titles and the table's frame.
int TCompareForm::HeaderHeight() const {
    return traits_->horizontalHeader()->sizeHint().height() + 2 * traits_->frameWidth();
}

int TCompareForm::ChosenColumn() const {
    const int rating = traits_->currentColumn() - FirstRatingColumn;
    return rating >= 0 && rating < RatingsCount() ? rating : -1;
}

// A column removed takes its selection with it, and Qt makes a neighbour current unselected.
void TCompareForm::ShowChosen(int column) {
    for (TFrozenColumnTable* table : {traits_, types_}) {
        if (column < table->columnCount() && (table->currentColumn() != column ||
                                              !table->selectionModel()->isColumnSelected(column)))
            table->setCurrentCell(std::max(table->currentRow(), 0), column);
    }
    UpdateButtons();
}

void TCompareForm::UpdateButtons() {
    const int chosen = ChosenColumn();
    btnLoad_->setEnabled(chosen >= 0 && !columns_[chosen].path.isEmpty() &&
                         columns_[chosen].row == 0);
    btnRemove_->setEnabled(chosen >= 0);
    btnRemoveAll_->setEnabled(RatingsCount() > 0);
    btnCopy_->setEnabled(RatingsCount() > 0);
    btnSaveChart_->setEnabled(RatingsCount() > 0);
}
