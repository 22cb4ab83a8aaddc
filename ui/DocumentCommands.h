// SPDX-License-Identifier: MIT
#pragma once
// The window's commands for keeping and sharing a rating: open a ratings file, one of the recent
// ones or one handed over at start, save it, copy the rating with its estimate, paste a rating,
// take a dropped file or text, and ask before closing or opening would lose ratings. They come
// through the menu bar, a context menu on the window and shortcuts. A rating arrives as one step of
// the history, as the type presets bring one: slider by slider, each moved one raising its change;
// a file's rating brings its file with it.

#include "DocumentDialogs.h"
#include "RatingsFileIO.h"
#include "RecentFiles.h"
#include "StartArgument.h"
#include "rating_text.h"

#include <QObject>
#include <QString>

class QAction;
class QKeySequence;
class QMenu;
class QMimeData;
class QWidget;
class TRatingsHistory;

class TDocumentCommands : public QObject {
    Q_OBJECT

public:
    // The commands as the menus show them.
    struct Actions {
        QAction* open = nullptr;
        QMenu* recent = nullptr; // "Открыть недавний"
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
    };

    // Watches `window` for the context menu, drops and closing; `history` holds the ratings.
    TDocumentCommands(QWidget& window, TRatingsHistory& history);

    // Tests answer the dialogs instead of a user; nullptr brings the standard ones back.
    void SetDialogs(TDocumentDialogs* dialogs);

    // The ratings the command line gave, bound to their file when they come from one. A file it
    // could not take leaves the ratings at 0, and a message box says why.
    void Start(const TStart& start);

    const Actions& MenuActions() const { return actions_; }
    QMenu* Menu() const { return menu_; }
    TDocumentDialogs& Dialogs() const { return *dialogs_; }
    // Where the last file was opened or saved, for the next dialog.
    QString LastFolder() const { return recentFiles_.LastFolder(); }

    // What "Открыть…" does with the file chosen: the ratings replace the window's, after the
    // question when they would be lost, or a message says why the file was refused.
    bool OpenFile(const QString& path);
    // Lists the recent files again, with those another window added since.
    void FillRecentMenu();
    // The ratings the sliders hold.
    tarvel::RatingArray Ratings() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Command>
    QAction* AddCommand(const QString& caption, const char* name,
                        const QList<QKeySequence>& shortcuts, Command command);
    void Open();
    bool Save();
    bool SaveAs();
    void Copy();
    void Paste();
    void OpenRecent(const QString& path);

    void ShowOpenProblem(const QString& path, const TFileReading& reading);
    void Bind(const QString& path);
    void Remember(const QString& absolutePath);
    bool WriteFile(const QString& path);
    // Whether the ratings may go: nothing unsaved, saved now, or given up by the user.
    bool MayDiscard();
    void TakeText(const QString& text);
    QString DroppedFile(const QMimeData& data) const;
    bool IsDroppable(const QMimeData& data) const;

    void UpdateTitle();
    void PopUp(const QPoint& globalPosition);
    void PopUpAtFocus();

    QWidget& window_;
    TRatingsHistory& history_;
    QString programTitle_;
    TRecentFiles recentFiles_;
    TStandardDialogs standardDialogs_;
    TDocumentDialogs* dialogs_ = &standardDialogs_;
    Actions actions_;
    QMenu* menu_ = nullptr;
};
