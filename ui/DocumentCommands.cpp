// SPDX-License-Identifier: MIT
#include "DocumentCommands.h"

#include "Language.h"
#include "RatingErrorText.h"
#include "RatingsFileIO.h"
#include "estimate_report.h"
#include "estimator.h"
#include "ratings_file.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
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

constexpr char RatingsFileSuffix[] = "tarvel";

} // namespace

// The shortcuts belong to the window, so that they work wherever its focus is, and the menu shows
// them beside the captions.
template <typename Command>
void TDocumentCommands::AddCommand(const QString& caption, const char* name,
                                   const QKeySequence& shortcut, Command command) {
    QAction* action = menu_->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command] { std::invoke(command, *this); });
    window_.addAction(action);
}

TDocumentCommands::TDocumentCommands(QWidget& window, const TSliderRow& sliders)
    : QObject(&window), window_(window), sliders_(sliders), document_(window.windowTitle()) {
    setObjectName("DocumentCommands");
    menu_ = new QMenu(&window);
    menu_->setObjectName("DocumentMenu");
    menu_->setAccessibleName(tr("Команды"));
    AddCommand(tr("Открыть…"), "ActionOpen", QKeySequence::Open, &TDocumentCommands::Open);
    AddCommand(tr("Сохранить"), "ActionSave", QKeySequence::Save,
               [](TDocumentCommands& self) { self.Save(); });
    AddCommand(tr("Сохранить как…"), "ActionSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
               [](TDocumentCommands& self) { self.SaveAs(); });
    menu_->addSeparator();
    AddCommand(tr("Копировать"), "ActionCopy", QKeySequence::Copy, &TDocumentCommands::Copy);
    AddCommand(tr("Вставить"), "ActionPaste", QKeySequence::Paste, &TDocumentCommands::Paste);

    // The Menu key reaches the window as a context menu event from the platform; Shift+F10 does
    // not everywhere.
    auto* popUp = new QAction(this);
    popUp->setObjectName("ActionContextMenu");
    popUp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    connect(popUp, &QAction::triggered, this, &TDocumentCommands::PopUpAtFocus);
    window.addAction(popUp);

    for (QAbstractSlider* slider : sliders_)
        connect(slider, &QAbstractSlider::valueChanged, this, &TDocumentCommands::UpdateTitle);
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

void TDocumentCommands::SetDialogs(TDocumentDialogs* dialogs) {
    dialogs_ = dialogs ? dialogs : &standardDialogs_;
}

void TDocumentCommands::Start(const TStart& start) {
    if (!start.ratings)
        return;
    if (!start.filePath.isEmpty()) {
        document_.Bind(start.filePath, *start.ratings);
        lastFolder_ = QFileInfo(start.filePath).absolutePath();
    }
    SetRatings(*start.ratings);
    UpdateTitle();
}

void TDocumentCommands::Open() {
    const QString path = dialogs_->OpenFileName(&window_, lastFolder_);
    if (!path.isEmpty())
        OpenFile(path);
}

bool TDocumentCommands::Save() {
    return document_.HasFile() ? WriteFile(document_.FilePath()) : SaveAs();
}

bool TDocumentCommands::SaveAs() {
    const QString proposal = document_.HasFile() ? document_.FilePath() : lastFolder_;
    const QString path = dialogs_->SaveFileName(&window_, proposal);
    return !path.isEmpty() && WriteFile(path);
}

// The rating text on its own line first, so that it pastes into a file or a terminal; then the
// estimate as tarvel-estimate prints it for that text, in the window's language.
void TDocumentCommands::Copy() {
    std::string text = tarvel::ComposeRatingText(Ratings());
    tarvel::TypeEstimator estimator;
    tarvel::ResultList resultList;
    estimator.EstimateTypes(text, resultList);
    text += '\n';
    tarvel::AppendReport(resultList, estimator.InfluencingBases(), TranslatedLanguage(), text);
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void TDocumentCommands::Paste() {
    TakeText(QApplication::clipboard()->text());
}

// A file that breaks the rules changes nothing, and nothing is asked about it.
bool TDocumentCommands::OpenFile(const QString& path) {
    const TFileReading reading = ReadRatingsFile(path);
    if (!reading.ratings) {
        const QString reason =
            reading.ratingError ? RatingErrorText(*reading.ratingError) : reading.systemReason;
        dialogs_->ShowProblem(
            &window_,
            tr("Не удалось открыть файл «%1»:\n%2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    if (!MayReplace())
        return false;
    lastFolder_ = QFileInfo(path).absolutePath();
    document_.Bind(path, *reading.ratings);
    SetRatings(*reading.ratings);
    UpdateTitle();
    return true;
}

bool TDocumentCommands::WriteFile(const QString& path) {
    const tarvel::RatingArray ratings = Ratings();
    lastFolder_ = QFileInfo(path).absolutePath();
    if (const std::optional<QString> reason = WriteRatingsFile(path, ratings)) {
        dialogs_->ShowProblem(
            &window_,
            tr("Не удалось сохранить файл «%1»:\n%2").arg(QDir::toNativeSeparators(path), *reason));
        return false;
    }
    document_.Bind(path, ratings);
    UpdateTitle();
    return true;
}

bool TDocumentCommands::MayReplace() {
    if (!document_.Differs(Ratings()))
        return true;
    switch (dialogs_->AskToSave(&window_, document_.FileName())) {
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
    SetRatings(*reading.ratings);
}

// One local file with the ratings suffix; empty for anything else.
QString TDocumentCommands::DroppedFile(const QMimeData& data) const {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = urls.constFirst().toLocalFile();
    return QFileInfo(path).suffix().compare(RatingsFileSuffix, Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

// A file is taken on trust until it is read; a text only when it holds a rating.
bool TDocumentCommands::IsDroppable(const QMimeData& data) const {
    if (data.hasUrls())
        return !DroppedFile(data).isEmpty();
    if (!data.hasText())
        return false;
    const QByteArray utf8 = data.text().toUtf8();
    return tarvel::ReadFirstRatingText(std::string_view(utf8.constData(), utf8.size()))
        .ratings.has_value();
}

tarvel::RatingArray TDocumentCommands::Ratings() const {
    tarvel::RatingArray ratings{};
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        ratings[trait] = sliders_[trait]->value();
    return ratings;
}

// Trait by trait, as the presets do: each slider that moves raises its change, and with it the
// calculation when that is automatic.
void TDocumentCommands::SetRatings(const tarvel::RatingArray& ratings) {
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        sliders_[trait]->setValue(ratings[trait]);
}

void TDocumentCommands::UpdateTitle() {
    window_.setWindowTitle(document_.Title(Ratings()));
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

// The sliders and the list keep a right click to themselves.
bool TDocumentCommands::OnRowsOrList(const QPoint& globalPosition) const {
    for (const QWidget* widget = window_.childAt(window_.mapFromGlobal(globalPosition));
         widget && widget != &window_; widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractSlider*>(widget) ||
            qobject_cast<const QAbstractItemView*>(widget))
            return true;
    }
    return false;
}

bool TDocumentCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() == QContextMenuEvent::Mouse) {
            if (OnRowsOrList(request->globalPos()))
                return false;
            PopUp(request->globalPos());
        } else {
            PopUpAtFocus();
        }
        return true;
    }
    case QEvent::Close:
        if (!MayReplace()) {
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
