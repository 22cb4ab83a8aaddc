// SPDX-License-Identifier: MIT
#pragma once
// Undo and redo of the ratings. Every change of the sliders is a step on one undo stack: a user's
// drag or key steps on one slider, or a whole rating set at once (a preset, "Сброс", an open, a
// paste, a drop). Setting a step moves the sliders as a preset does, each slider that moves raising
// its change; undoing and redoing move them together and say so once, when all of them stand, so
// the window refreshes once for the whole step.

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

    // Sets the sliders in trait order as one step; none when no slider moves.
    void Set(const tarvel::RatingArray& ratings);
    // Sets the sliders with nothing to undo: the ratings the run starts with.
    void Start(const tarvel::RatingArray& ratings);

    // Moves the sliders without recording them, as a step is first set.
    void Move(const tarvel::RatingArray& ratings);
    // Moves them as Move() does, within one replay: an undo or a redo.
    void Replay(const tarvel::RatingArray& ratings);
    // While a replay moves the sliders; their changes wait for Replayed().
    bool Replaying() const { return replaying_; }

signals:
    // A replay has moved one slider or more, and all of them stand.
    void Replayed();

private:
    void RecordMove(int trait);

    TSliderRow sliders_;
    QUndoStack stack_;
    tarvel::RatingArray recorded_{}; // the ratings as the last step left them
    bool moving_ = false;
    bool replaying_ = false;
    int drags_ = 0; // numbers the drags, so that the moves of one make one step
};
