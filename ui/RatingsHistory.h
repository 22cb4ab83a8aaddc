// SPDX-License-Identifier: MIT
#pragma once
// Undo and redo of the ratings, and of the file they belong to. Every change of the sliders is a
// step on one undo stack: a user's drag or key steps on one slider, or a whole rating set at once
// (a preset, "Сброс", a paste, a dropped text). Opening a file is one step too, which takes the
// file with its ratings: undoing it brings back the ratings before and their own file, or none.
// Setting a step moves the sliders as a preset does, each slider that moves raising its change;
// undoing and redoing move them together and say so once, when all of them stand, so the window
// refreshes once for the whole step.

#include "RatingsDocument.h"
#include "SliderRow.h"
#include "rating_text.h"

#include <QObject>
#include <QUndoStack>

class TRatingsHistory : public QObject {
    Q_OBJECT

public:
    TRatingsHistory(const TSliderRow& sliders, QObject* parent);

    QUndoStack& Stack() { return stack_; }
    const QUndoStack& Stack() const { return stack_; }

    tarvel::RatingArray Ratings() const;
    // The file the ratings shown belong to, or none.
    const TRatingsDocument& Document() const { return document_; }

    // Sets the sliders in trait order as one step; none when no slider moves.
    void Set(const tarvel::RatingArray& ratings);
    // Sets the sliders to a file's ratings and binds them to it, as one step; none when neither
    // the ratings nor the document change.
    void Open(const TRatingsDocument& document);
    // Sets the sliders with nothing to undo: the ratings the run starts with.
    void Start(const tarvel::RatingArray& ratings);
    // Binds the ratings shown to a document, as saving them does: not a step, nothing moves.
    void Bind(const TRatingsDocument& document);

    // Moves the sliders without recording them, as a step is first set; with an open's step,
    // binds them to its document.
    void Move(const tarvel::RatingArray& ratings);
    void Move(const tarvel::RatingArray& ratings, const TRatingsDocument& document);
    // Moves them as Move() does, within one replay: an undo or a redo.
    void Replay(const tarvel::RatingArray& ratings);
    void Replay(const tarvel::RatingArray& ratings, const TRatingsDocument& document);
    // While a replay moves the sliders; their changes wait for Replayed().
    bool Replaying() const { return replaying_; }

signals:
    // The ratings or their document changed, once for every step taken, undone or redone, and
    // for every binding.
    void Changed();
    // A replay has moved one slider or more, and all of them stand.
    void Replayed();

private:
    void RecordMove(int trait);

    TSliderRow sliders_;
    QUndoStack stack_;
    TRatingsDocument document_;
    tarvel::RatingArray recorded_{}; // the ratings as the last step left them
    bool moving_ = false;
    bool replaying_ = false;
    int drags_ = 0; // numbers the drags, so that the moves of one make one step
};
