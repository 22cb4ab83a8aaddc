// SPDX-License-Identifier: MIT
#pragma once
// The window's commands for keeping and sharing a rating: open and save a ratings file, copy the
// rating with its estimate, paste a rating, take a dropped file or text, ask before changes are
// lost. They come through a context menu on the window and through shortcuts that the menu shows.
// A rating arrives as the type presets bring one: slider by slider, each moved one raising its
// change.

#include "DocumentDialogs.h"
#include "RatingsDocument.h"
#include "StartArgument.h"
#include "rating_text.h"

#include <QObject>
#include <QString>

#include <array>

class QAbstractSlider;
class QKeySequence;
class QMenu;
class QMimeData;
class QWidget;

using TSliderRow = std::array<QAbstractSlider*, tarvel::TraitCount>;

class TDocumentCommands : public QObject {
    Q_OBJECT

public:
    // Watches `window` for the context menu, drops and closing; `sliders` hold the ratings.
    TDocumentCommands(QWidget& window, const TSliderRow& sliders);

    // Tests answer the dialogs instead of a user; nullptr brings the standard ones back.
    void SetDialogs(TDocumentDialogs* dialogs);

    // The ratings the command line gave, bound to their file when they come from one.
    void Start(const TStart& start);

    QMenu* Menu() const { return menu_; }
    TDocumentDialogs& Dialogs() const { return *dialogs_; }
    // Where the last file was opened or saved, for the next dialog.
    const QString& LastFolder() const { return lastFolder_; }

    // What "Открыть…" does with the file chosen: the ratings replace the window's, after the
    // question when they would be lost, or a message says why the file was refused.
    bool OpenFile(const QString& path);
    tarvel::RatingArray Ratings() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Command>
    void AddCommand(const QString& caption, const char* name, const QKeySequence& shortcut,
                    Command command);
    void Open();
    bool Save();
    bool SaveAs();
    void Copy();
    void Paste();

    bool WriteFile(const QString& path);
    // True when the ratings may be replaced: nothing to lose, or saved, or given up by the user.
    bool MayReplace();
    void TakeText(const QString& text);
    QString DroppedFile(const QMimeData& data) const;
    bool IsDroppable(const QMimeData& data) const;

    void SetRatings(const tarvel::RatingArray& ratings);
    void UpdateTitle();
    void PopUp(const QPoint& globalPosition);
    void PopUpAtFocus();
    bool OnRowsOrList(const QPoint& globalPosition) const;

    QWidget& window_;
    TSliderRow sliders_;
    TRatingsDocument document_;
    TStandardDialogs standardDialogs_;
    TDocumentDialogs* dialogs_ = &standardDialogs_;
    QString lastFolder_;
    QMenu* menu_ = nullptr;
};
