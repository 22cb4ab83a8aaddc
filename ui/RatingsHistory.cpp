// SPDX-License-Identifier: MIT
#include "RatingsHistory.h"

#include <QAbstractSlider>
#include <QUndoCommand>

#include <utility>

namespace {

// A slider's moves merge into one step while they are one gesture: the moves of one drag, or key
// (and wheel and click) steps that follow one another on that slider.
constexpr int SliderMoveId = 1;
constexpr int KeySteps = 0; // the gesture of key steps; drags count from 1

class TRatingsStep : public QUndoCommand {
public:
    TRatingsStep(TRatingsHistory& history, const tarvel::RatingArray& before,
                 const tarvel::RatingArray& after, int trait = -1, int gesture = KeySteps)
        : history_(history), before_(before), after_(after), trait_(trait), gesture_(gesture) {
        setObsolete(before_ == after_);
    }

    void undo() override { history_.Replay(before_); }
    // The push that records the step runs it first, as a preset moves the sliders.
    void redo() override {
        if (std::exchange(pushed_, true))
            history_.Replay(after_);
        else
            history_.Move(after_);
    }

    int id() const override { return trait_ < 0 ? -1 : SliderMoveId; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto& next = static_cast<const TRatingsStep&>(*other);
        if (next.trait_ != trait_ || next.gesture_ != gesture_)
            return false;
        after_ = next.after_;
        setObsolete(before_ == after_); // moved back where it began: no step at all
        return true;
    }

private:
    TRatingsHistory& history_;
    tarvel::RatingArray before_;
    tarvel::RatingArray after_;
    int trait_;   // the one slider a user moved, or -1 for a whole rating
    int gesture_; // KeySteps, or the number of the drag
    bool pushed_ = false;
};

// An open: the ratings and their document change together. Each undo and redo keeps the document
// it leaves, which saves may have changed since, to bring it back with its ratings.
class TOpenStep : public QUndoCommand {
public:
    TOpenStep(TRatingsHistory& history, const TRatingsDocument& opened)
        : history_(history), ratingsBefore_(history.Ratings()), ratingsAfter_(opened.FileRatings()),
          documentBefore_(history.Document()), documentAfter_(opened) {
        setObsolete(ratingsBefore_ == ratingsAfter_ && documentBefore_ == documentAfter_);
    }

    void undo() override {
        documentAfter_ = history_.Document();
        history_.Replay(ratingsBefore_, documentBefore_);
    }
    // The push that records the step runs it first, as a preset moves the sliders.
    void redo() override {
        documentBefore_ = history_.Document();
        if (std::exchange(pushed_, true))
            history_.Replay(ratingsAfter_, documentAfter_);
        else
            history_.Move(ratingsAfter_, documentAfter_);
    }

private:
    TRatingsHistory& history_;
    tarvel::RatingArray ratingsBefore_;
    tarvel::RatingArray ratingsAfter_;
    TRatingsDocument documentBefore_;
    TRatingsDocument documentAfter_;
    bool pushed_ = false;
};

} // namespace

TRatingsHistory::TRatingsHistory(const TSliderRow& sliders, QObject* parent)
    : QObject(parent), sliders_(sliders), stack_(this) {
    setObjectName("RatingsHistory");
    stack_.setObjectName("RatingsUndoStack");
    recorded_ = Ratings();
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        connect(sliders_[trait], &QAbstractSlider::valueChanged, this,
                [this, trait] { RecordMove(trait); });
        connect(sliders_[trait], &QAbstractSlider::sliderPressed, this, [this] { ++drags_; });
    }
}

tarvel::RatingArray TRatingsHistory::Ratings() const {
    tarvel::RatingArray ratings{};
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        ratings[trait] = sliders_[trait]->value();
    return ratings;
}

void TRatingsHistory::Set(const tarvel::RatingArray& ratings) {
    stack_.push(new TRatingsStep(*this, Ratings(), ratings));
}

void TRatingsHistory::Open(const TRatingsDocument& document) {
    stack_.push(new TOpenStep(*this, document));
}

void TRatingsHistory::Start(const tarvel::RatingArray& ratings) {
    Move(ratings);
    stack_.clear();
}

void TRatingsHistory::Bind(const TRatingsDocument& document) {
    document_ = document;
    emit Changed();
}

// In trait order, each slider that moves raising its change, as the presets move them.
void TRatingsHistory::Move(const tarvel::RatingArray& ratings) {
    const bool wasMoving = std::exchange(moving_, true);
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        sliders_[trait]->setValue(ratings[trait]);
    moving_ = wasMoving;
    recorded_ = Ratings();
    emit Changed();
}

void TRatingsHistory::Move(const tarvel::RatingArray& ratings, const TRatingsDocument& document) {
    document_ = document;
    Move(ratings);
}

void TRatingsHistory::Replay(const tarvel::RatingArray& ratings) {
    const tarvel::RatingArray before = Ratings();
    replaying_ = true;
    Move(ratings);
    replaying_ = false;
    if (recorded_ != before)
        emit Replayed();
}

void TRatingsHistory::Replay(const tarvel::RatingArray& ratings, const TRatingsDocument& document) {
    document_ = document;
    Replay(ratings);
}

// A slider moved by anything but a step: a user, a screen reader or code of its own.
void TRatingsHistory::RecordMove(int trait) {
    if (moving_)
        return;
    tarvel::RatingArray after = recorded_;
    after[trait] = sliders_[trait]->value();
    const int gesture = sliders_[trait]->isSliderDown() ? drags_ : KeySteps;
    stack_.push(new TRatingsStep(*this, recorded_, after, trait, gesture));
}
