// SPDX-License-Identifier: MIT
#include "DocumentCommands.h"

#include "Language.h"
#include "RatingErrorText.h"
#include "RatingsFileIO.h"
#include "RatingsHistory.h"
#include "estimate_report.h"
#include "estimator.h"
#include "ratings_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace {

// The platform's keys for a command, or `fallback` where it has none (Save As on Windows).
QList<QKeySequence> KeysOr(QKeySequence::StandardKey key, const QKeySequence& fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys.append(fallback);
    return keys;
}

// A menu item's text shows an ampersand only when it is doubled.
QString MenuText(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace

// The shortcuts belong to the window, so that they work wherever its focus is, and the menus show
// them beside the captions.
template <typename Command>
QAction* TDocumentCommands::AddCommand(const QString& caption, const char* name,
                                       const QList<QKeySequence>& shortcuts, Command command) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    connect(action, &QAction::triggered, this, [this, command] { std::invoke(command, *this); });
    window_.addAction(action);
    return action;
}

TDocumentCommands::TDocumentCommands(QWidget& window, TRatingsHistory& history)
    : QObject(&window), window_(window), history_(history), programTitle_(window.windowTitle()) {
    setObjectName("DocumentCommands");
    actions_.open =
        AddCommand(tr("&Открыть…"), "ActionOpen", QKeySequence::keyBindings(QKeySequence::Open),
                   &TDocumentCommands::Open);
    actions_.recent = new QMenu(tr("Открыть &недавний"), &window);
    actions_.recent->setObjectName("RecentMenu");
    actions_.save =
        AddCommand(tr("&Сохранить"), "ActionSave", QKeySequence::keyBindings(QKeySequence::Save),
                   [](TDocumentCommands& self) { self.Save(); });
    actions_.saveAs = AddCommand(tr("Сохранить &как…"), "ActionSaveAs",
                                 KeysOr(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                 [](TDocumentCommands& self) { self.SaveAs(); });
    actions_.copy =
        AddCommand(tr("&Копировать"), "ActionCopy", QKeySequence::keyBindings(QKeySequence::Copy),
                   &TDocumentCommands::Copy);
    actions_.paste =
        AddCommand(tr("&Вставить"), "ActionPaste", QKeySequence::keyBindings(QKeySequence::Paste),
                   &TDocumentCommands::Paste);
    FillRecentMenu();

    menu_ = new QMenu(&window);
    menu_->setObjectName("DocumentMenu");
    menu_->setAccessibleName(tr("Команды"));
    menu_->addActions({actions_.open, actions_.save, actions_.saveAs});
    menu_->addSeparator();
    menu_->addActions({actions_.copy, actions_.paste});

    // The Menu key reaches the window as a context menu event from the platform; Shift+F10 does
    // not everywhere.
    auto* popUp = new QAction(this);
    popUp->setObjectName("ActionContextMenu");
    popUp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    connect(popUp, &QAction::triggered, this, &TDocumentCommands::PopUpAtFocus);
    window.addAction(popUp);

    connect(&history_, &TRatingsHistory::Changed, this, &TDocumentCommands::UpdateTitle);
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

tarvel::RatingArray TDocumentCommands::Ratings() const {
    return history_.Ratings();
}

void TDocumentCommands::SetDialogs(TDocumentDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : &standardDialogs_;
}

void TDocumentCommands::Start(const TStart& start) {
    std::optional<tarvel::RatingArray> ratings = start.ratings;
    if (!ratings && !start.filePath.isEmpty()) {
        // A file the command line could not take, read again to say why in the window's language.
        const TFileReading reading = ReadRatingsFile(start.filePath);
        if (!reading.ratings) {
            ShowOpenProblem(start.filePath, reading);
            return;
        }
        ratings = reading.ratings;
    }
    if (!ratings)
        return;
    history_.Start(*ratings);
    if (!start.filePath.isEmpty())
        Bind(start.filePath);
}

void TDocumentCommands::Open() {
    const QString path = dialogs_->OpenFileName(&window_, recentFiles_.LastFolder());
    if (!path.isEmpty())
        OpenFile(path);
}

bool TDocumentCommands::Save() {
    const TRatingsDocument& document = history_.Document();
    return document.HasFile() ? WriteFile(document.FilePath()) : SaveAs();
}

bool TDocumentCommands::SaveAs() {
    const TRatingsDocument& document = history_.Document();
    const QString proposal = document.HasFile() ? document.FilePath() : recentFiles_.LastFolder();
    const QString path = dialogs_->SaveFileName(&window_, proposal);
    return !path.isEmpty() && WriteFile(path);
}

// The rating text on its own line first, so that it pastes into a file or a terminal; then the
// estimate as tarvel-estimate prints it for that text, in the window's language.
void TDocumentCommands::Copy() {
    const tarvel::RatingArray ratings = history_.Ratings();
    tarvel::TypeEstimator estimator;
    tarvel::ResultList resultList;
    estimator.EstimateTypes(ratings, resultList);
    std::string text = tarvel::ComposeRatingText(ratings) + '\n';
    tarvel::AppendReport(resultList, estimator.InfluencingBases(), TranslatedLanguage(), text);
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void TDocumentCommands::Paste() {
    TakeText(QApplication::clipboard()->text());
}

// A file that has gone leaves the list once it has been reported.
void TDocumentCommands::OpenRecent(const QString& path) {
    if (!OpenFile(path) && !QFileInfo::exists(path)) {
        recentFiles_.Remove(path);
        FillRecentMenu();
    }
}

void TDocumentCommands::FillRecentMenu() {
    QMenu& menu = *actions_.recent;
    menu.clear();
    const QStringList files = recentFiles_.Files();
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QString& path = files[index];
        QAction* item = menu.addAction(
            QStringLiteral("&%1 %2").arg(index + 1).arg(MenuText(QDir::toNativeSeparators(path))));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    menu.setEnabled(!files.isEmpty());
}

// A file that breaks the rules changes nothing, and nothing is asked about it.
bool TDocumentCommands::OpenFile(const QString& path) {
    const TFileReading reading = ReadRatingsFile(path);
    if (!reading.ratings) {
        ShowOpenProblem(path, reading);
        return false;
    }
    if (!MayDiscard())
        return false;
    const QString file = QFileInfo(path).absoluteFilePath();
    history_.Open(TRatingsDocument(file, *reading.ratings));
    Remember(file);
    return true;
}

void TDocumentCommands::ShowOpenProblem(const QString& path, const TFileReading& reading) {
    const QString reason =
        reading.ratingError ? RatingErrorText(*reading.ratingError) : reading.systemReason;
    dialogs_->ShowProblem(
        &window_,
        tr("Не удалось открыть файл «%1»:\n%2").arg(QDir::toNativeSeparators(path), reason));
}

// The ratings shown are now the file's, as they were read or written.
void TDocumentCommands::Bind(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    history_.Bind(TRatingsDocument(file, history_.Ratings()));
    Remember(file);
}

// A file opened or saved heads the recent ones, and its folder is where the next dialog starts.
void TDocumentCommands::Remember(const QString& absolutePath) {
    recentFiles_.Add(absolutePath);
    recentFiles_.SetLastFolder(QFileInfo(absolutePath).absolutePath());
    FillRecentMenu();
}

bool TDocumentCommands::WriteFile(const QString& path) {
    recentFiles_.SetLastFolder(QFileInfo(path).absolutePath());
    if (const std::optional<QString> reason = WriteRatingsFile(path, history_.Ratings())) {
        dialogs_->ShowProblem(
            &window_,
            tr("Не удалось сохранить файл «%1»:\n%2").arg(QDir::toNativeSeparators(path), *reason));
        return false;
    }
    Bind(path);
    return true;
}

// Asked whenever ratings would go unsaved, by an open as by closing, even where undo could bring
// them back: undo is no save.
bool TDocumentCommands::MayDiscard() {
    const TRatingsDocument& document = history_.Document();
    if (!document.Unsaved(history_.Ratings()))
        return true;
    switch (dialogs_->AskToSave(&window_, document.FileName())) {
    case TDocumentDialogs::SaveAnswer::Save:
        return Save();
    case TDocumentDialogs::SaveAnswer::Discard:
        return true;
    case TDocumentDialogs::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void TDocumentCommands::TakeText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const tarvel::RatingsReading reading =
        tarvel::ReadFirstRatingText(std::string_view(utf8.constData(), utf8.size()));
    if (!reading.ratings) {
        dialogs_->ShowProblem(
            &window_, tr("Текст не содержит оценок:\n%1").arg(RatingErrorText(*reading.error)));
        return;
    }
    history_.Set(*reading.ratings);
}

// One local file, whatever its name; empty for anything else.
QString TDocumentCommands::DroppedFile(const QMimeData& data) const {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

// A file is taken on trust until it is read, and refused then with the reason; a text only when
// it holds a rating.
bool TDocumentCommands::IsDroppable(const QMimeData& data) const {
    if (data.hasUrls())
        return !DroppedFile(data).isEmpty();
    if (!data.hasText())
        return false;
    const QByteArray utf8 = data.text().toUtf8();
    return tarvel::ReadFirstRatingText(std::string_view(utf8.constData(), utf8.size()))
        .ratings.has_value();
}

void TDocumentCommands::UpdateTitle() {
    window_.setWindowTitle(history_.Document().Title(programTitle_, history_.Ratings()));
}

void TDocumentCommands::PopUp(const QPoint& globalPosition) {
    if (!menu_->isVisible())
        menu_->popup(globalPosition);
}

void TDocumentCommands::PopUpAtFocus() {
    const QWidget* focus = window_.focusWidget();
    const QWidget& anchor = focus ? *focus : window_;
    PopUp(anchor.mapToGlobal(anchor.rect().center()));
}

bool TDocumentCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() == QContextMenuEvent::Mouse)
            PopUp(request->globalPos());
        else
            PopUpAtFocus();
        return true;
    }
    case QEvent::Close:
        if (!MayDiscard()) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (IsDroppable(*drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData& data = *drop->mimeData();
        if (!IsDroppable(data)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Taken after the drop has ended, so that a question or a message does not keep the
        // dragging program waiting.
        const QString path = DroppedFile(data);
        const QString text = path.isEmpty() ? data.text() : QString();
        QMetaObject::invokeMethod(
            this,
            [this, path, text] {
                if (path.isEmpty())
                    TakeText(text);
                else
                    OpenFile(path);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}
