// SPDX-License-Identifier: MIT
#pragma once
// Undo and redo of the ratings. Every change of the sliders is a step on one undo stack: a user's
// drag or key steps on one slider, or a whole rating set at once (a preset, "Сброс", an open, a
// paste, a drop). Undoing and redoing move the sliders as a preset does, so each slider that moves
// raises its change and the list follows, or waits for "Расчет".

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

    // Moves the sliders without recording them; the steps' own undo and redo.
    void Move(const tarvel::RatingArray& ratings);

private:
    void RecordMove(int trait);

    TSliderRow sliders_;
    QUndoStack stack_;
    tarvel::RatingArray recorded_{}; // the ratings as the last step left them
    bool moving_ = false;
    int drags_ = 0; // numbers the drags, so that the moves of one make one step
};
