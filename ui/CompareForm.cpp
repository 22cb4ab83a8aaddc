// SPDX-License-Identifier: MIT
#include "CompareForm.h"

#include "ComparisonTexts.h"
#include "ComparisonTsv.h"
#include "DocumentCommands.h"
#include "FocusedButton.h"
#include "LeanDelegate.h"
#include "RatingErrorText.h"
#include "RatingsFileIO.h"
#include "SpokenTexts.h"
#include "TableTexts.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int InitialWidth = 900;
// Wide enough for a bar that shows its length at a glance, however short the file's name.
constexpr int MinRatingColumnWidth = 64;

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QTableWidget* NewTable(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab goes on to the next control
    table->setWordWrap(true);
    table->horizontalHeader()->setSectionsMovable(false);
    table->verticalHeader()->setSectionsClickable(false);
    return table;
}

QTableWidgetItem* NewCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* RatingHeader(const QString& title, const QString& path) {
    auto* header = new QTableWidgetItem(title);
    header->setToolTip(QDir::toNativeSeparators(path));
    return header;
}

// Many types at one percentage in a line of their own; each of them in the tooltip and for a
// screen reader.
QTableWidgetItem* TypesCell(std::span<const tarvel::ListedType> types) {
    const QString lineBreak = QStringLiteral("\n");
    QTableWidgetItem* cell = NewCell(compared::ListedTypesInBrief(types, lineBreak));
    const QString full = compared::ListedTypes(types, lineBreak);
    cell->setToolTip(full);
    cell->setData(Qt::AccessibleTextRole, full);
    return cell;
}

} // namespace

TCompareForm::TCompareForm(TDocumentCommands& commands, QWidget& mainWindow)
    : commands_(commands), mainWindow_(mainWindow) {
    setObjectName("CompareForm");
    setWindowTitle(tr("Сравнение оценок — Тарвель"));
    setAcceptDrops(true);
    CreateControls();
    Rebuild();
    resize(InitialWidth, sizeHint().height());
}

void TCompareForm::CreateControls() {
    btnAdd_ = NewButton(this, "BtnAdd", tr("&Добавить файлы…"));
    btnAddMain_ = NewButton(this, "BtnAddMain", tr("Добавить оценки &главного окна"));
    btnLoad_ = NewButton(this, "BtnLoad", tr("&Открыть в главном окне"));
    btnRemove_ = NewButton(this, "BtnRemove", tr("&Убрать столбец"));
    btnCopy_ = NewButton(this, "BtnCopy", tr("&Копировать"));
    btnClose_ = NewButton(this, "BtnClose", tr("&Закрыть"));

    traits_ = NewTable(this, "TraitsTable", tr("Оценки признаков"));
    traits_->setItemDelegate(new TLeanDelegate(traits_));
    types_ = NewTable(this, "TypesTable", tr("Вероятные типы"));
    types_->setItemDelegate(new TLeanDelegate(types_));
    auto* traitsLabel = new QLabel(tr("&Признаки:"), this);
    traitsLabel->setBuddy(traits_);
    auto* typesLabel = new QLabel(tr("&Типы:"), this);
    typesLabel->setBuddy(types_);
    commonAnswer_ = new QLabel(this);
    commonAnswer_->setObjectName("CommonAnswer");
    commonAnswer_->setWordWrap(true);
    commonAnswer_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    commonAnswer_->setFocusPolicy(Qt::StrongFocus); // a tab stop, so that the keyboard reaches it

    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {btnAdd_, btnAddMain_, btnLoad_, btnRemove_, btnCopy_})
        commands->addWidget(button);
    commands->addStretch();
    commands->addWidget(btnClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(traitsLabel);
    layout->addWidget(traits_, 3);
    layout->addWidget(typesLabel);
    layout->addWidget(types_, 1);
    layout->addWidget(commonAnswer_);

    setTabOrder(btnAdd_, btnAddMain_);
    setTabOrder(btnAddMain_, btnLoad_);
    setTabOrder(btnLoad_, btnRemove_);
    setTabOrder(btnRemove_, btnCopy_);
    setTabOrder(btnCopy_, btnClose_);
    setTabOrder(btnClose_, traits_);
    setTabOrder(traits_, types_);
    setTabOrder(types_, commonAnswer_);

    connect(btnAdd_, &QPushButton::clicked, this, &TCompareForm::ChooseFiles);
    connect(btnAddMain_, &QPushButton::clicked, this, &TCompareForm::AddMainWindowRatings);
    connect(btnLoad_, &QPushButton::clicked, this, [this] { LoadColumn(ChosenColumn()); });
    connect(btnRemove_, &QPushButton::clicked, this, [this] { RemoveColumn(ChosenColumn()); });
    connect(btnCopy_, &QPushButton::clicked, this, &TCompareForm::Copy);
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
    for (QTableWidget* table : {traits_, types_}) {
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
    QStringList problems;
    for (const QString& path : paths) {
        const TFileReading reading = ReadRatingsFile(path);
        if (!reading.ratings) {
            const QString reason =
                reading.ratingError ? RatingFaultText(*reading.ratingError) : reading.systemReason;
            problems.append(tr("«%1»: %2").arg(QDir::toNativeSeparators(path), reason));
            continue;
        }
        const QFileInfo file(path);
        PutColumn({file.completeBaseName(), file.absoluteFilePath(), *reading.ratings});
    }
    Rebuild();
    if (!problems.isEmpty())
        commands_.Dialogs().ShowProblem(
            this, tr("Не удалось добавить в сравнение:\n%1").arg(problems.join(u'\n')));
}

void TCompareForm::AddMainWindowRatings() {
    PutColumn({tr("Главное окно"), QString(), commands_.Ratings()});
    Rebuild();
}

// A column's ratings replace those of the column with the same path, the main window's having
// none, or go at the end.
void TCompareForm::PutColumn(Column column) {
    const auto held = std::find_if(columns_.begin(), columns_.end(),
                                   [&](const Column& c) { return c.path == column.path; });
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

void TCompareForm::Copy() {
    std::vector<tarvel::RatingArray> ratings;
    QStringList titles;
    for (const Column& column : columns_) {
        ratings.push_back(column.ratings);
        titles.append(column.title);
    }
    QApplication::clipboard()->setText(ComparisonTsv(titles, ratings));
}

// Through the main window's own open, so that its question before changes are lost, its messages
// and its title follow, and the main window comes forward with the file's ratings.
void TCompareForm::LoadColumn(int rating) {
    if (rating < 0 || rating >= RatingsCount() || columns_[rating].path.isEmpty())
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
    Rebuild();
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

void TCompareForm::Rebuild() {
    std::vector<tarvel::RatingArray> ratings;
    for (const Column& column : columns_)
        ratings.push_back(column.ratings);
    const tarvel::RatingsComparison comparison = tarvel::CompareRatings(ratings);
    // The column chosen stays chosen while it stands; at first, the first rating.
    const int chosen = std::clamp(ChosenColumn(), 0, std::max(RatingsCount() - 1, 0));
    FillTraits(comparison);
    FillTypes(comparison);
    commonAnswer_->setText(compared::CommonAnswer(comparison.commonAnswer, RatingsCount()));
    traits_->setCurrentCell(-1, -1);
    ShowChosen(RatingsCount() > 0 ? FirstRatingColumn + chosen : SummaryColumn);
}

void TCompareForm::FillTraits(const tarvel::RatingsComparison& comparison) {
    const int count = RatingsCount();
    traits_->clear();
    traits_->setRowCount(tarvel::TraitCount);
    traits_->setColumnCount(FirstRatingColumn + count);
    traits_->setHorizontalHeaderItem(SummaryColumn, new QTableWidgetItem(compared::AccordHeader()));
    for (int column = 0; column < count; ++column)
        traits_->setHorizontalHeaderItem(
            FirstRatingColumn + column,
            RatingHeader(columns_[column].title, columns_[column].path));
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        const QString left = LeftPoleName(trait);
        const QString right = RightPoleName(trait);
        const tarvel::TraitComparison& accord = comparison.traits[trait];
        const QString description = accord.Disputed() ? compared::DisputedDescription() : QString();
        auto* header = new QTableWidgetItem(spoken::PolePair(left, right));
        for (int column = 0; column < count; ++column) {
            const int rating = columns_[column].ratings[trait];
            QTableWidgetItem* cell = NewCell(compared::SignedRating(rating));
            const QString spokenRating = spoken::Rating(rating, tarvel::MaxRating, left, right);
            cell->setData(Qt::AccessibleTextRole, spokenRating);
            cell->setToolTip(spokenRating);
            cell->setData(TLeanDelegate::LeanRole, rating);
            cell->setTextAlignment(Qt::AlignCenter);
            traits_->setItem(trait, FirstRatingColumn + column, cell);
        }
        QTableWidgetItem* agreement = NewCell(compared::Accord(accord, trait));
        traits_->setItem(trait, SummaryColumn, agreement);
        if (accord.Disputed()) {
            QFont bold = traits_->font();
            bold.setBold(true);
            header->setFont(bold);
            agreement->setFont(bold);
            header->setData(Qt::AccessibleDescriptionRole, description);
            for (int column = 0; column < traits_->columnCount(); ++column)
                traits_->item(trait, column)->setData(Qt::AccessibleDescriptionRole, description);
        }
        traits_->setVerticalHeaderItem(trait, header);
    }
    traits_->resizeColumnsToContents();
    for (int column = FirstRatingColumn; column < traits_->columnCount(); ++column)
        traits_->setColumnWidth(column,
                                std::max(traits_->columnWidth(column), MinRatingColumnWidth));
    traits_->resizeRowsToContents();
    // Every trait in sight at once; many ratings scroll sideways.
    int height = traits_->horizontalHeader()->sizeHint().height() +
                 traits_->horizontalScrollBar()->sizeHint().height() + 2 * traits_->frameWidth();
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        height += traits_->rowHeight(trait);
    traits_->setMinimumHeight(height);
}

void TCompareForm::FillTypes(const tarvel::RatingsComparison& comparison) {
    const int count = RatingsCount();
    types_->clear();
    types_->setRowCount(TypesRowCount);
    types_->setColumnCount(FirstRatingColumn + count);
    types_->setVerticalHeaderItem(LeadingRow, new QTableWidgetItem(compared::LeadingHeader()));
    types_->setVerticalHeaderItem(TopThreeRow, new QTableWidgetItem(compared::TopThreeHeader()));
    types_->setHorizontalHeaderItem(SummaryColumn, new QTableWidgetItem(compared::CommonHeader()));
    const QString lineBreak = QStringLiteral("\n");
    types_->setItem(LeadingRow, SummaryColumn,
                    NewCell(compared::CommonTypes(comparison.commonLeading, lineBreak)));
    types_->setItem(TopThreeRow, SummaryColumn,
                    NewCell(compared::CommonTypes(comparison.commonAnswer, lineBreak)));
    for (int column = 0; column < count; ++column) {
        types_->setHorizontalHeaderItem(
            FirstRatingColumn + column,
            RatingHeader(columns_[column].title, columns_[column].path));
        const tarvel::RatingEstimate& estimate = comparison.estimates[column];
        types_->setItem(LeadingRow, FirstRatingColumn + column, TypesCell(estimate.leading));
        types_->setItem(TopThreeRow, FirstRatingColumn + column, TypesCell(estimate.topThree));
    }
    types_->resizeColumnsToContents();
    types_->resizeRowsToContents();
}

int TCompareForm::ChosenColumn() const {
    const int rating = traits_->currentColumn() - FirstRatingColumn;
    return rating >= 0 && rating < RatingsCount() ? rating : -1;
}

void TCompareForm::ShowChosen(int column) {
    for (QTableWidget* table : {traits_, types_}) {
        if (column < table->columnCount() && table->currentColumn() != column)
            table->setCurrentCell(std::max(table->currentRow(), 0), column);
    }
    UpdateButtons();
}

void TCompareForm::UpdateButtons() {
    const int chosen = ChosenColumn();
    btnLoad_->setEnabled(chosen >= 0 && !columns_[chosen].path.isEmpty());
    btnRemove_->setEnabled(chosen >= 0);
    btnCopy_->setEnabled(RatingsCount() > 0);
}
