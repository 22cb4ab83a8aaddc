// SPDX-License-Identifier: MIT
#include "TrackBar.h"

#include "AccessibleFactory.h"
#include "SpokenNotice.h"
#include "SpokenTexts.h"
#include "Tones.h"
#include "TrackBarAccessible.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QToolTip>
#include <QVarLengthArray>
#include <qdrawutil.h>

namespace {

// Pixel rows of the channel, centred on the vertical centre of the thumb at the minimum (see
// ChannelRect).
constexpr int ChannelThickness = 4;
constexpr int BevelWidth = 1;
constexpr int TickGap = 1;
constexpr int TickLength = 4;
constexpr int FocusFrameWidth = 2;

} // namespace

// Each value change first raises Changed, then refreshes the tooltip, then speaks the new position
// if the bar has the focus.
TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    InstallAccessibleFactory<TTrackBar, TTrackBarAccessible>();
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &TTrackBar::Changed);
    connect(this, &QAbstractSlider::valueChanged, this, &TTrackBar::ShowValueInToolTip);
    connect(this, &QAbstractSlider::valueChanged, this, &TTrackBar::SayValue);
}

void TTrackBar::SetSelection(int selStart, int selEnd) {
    // An unchanged range returns here and causes no repaint.
    if (selStart == selStart_ && selEnd == selEnd_)
        return;
    selStart_ = selStart;
    selEnd_ = selEnd;
    update();
}

void TTrackBar::SetPoleNames(const QString& leftPole, const QString& rightPole) {
    leftPole_ = leftPole;
    rightPole_ = rightPole;
    // The pole names make up the accessible name and the words of SpokenValue, so the tooltip is
    // refreshed to match.
    setAccessibleName(spoken::PolePair(leftPole, rightPole));
    ShowValueInToolTip();
}

QString TTrackBar::SpokenValue() const {
    // The second argument is the reach of the side the value leans to: with a range of -4 to 3, a
    // value of -3 passes 4 (from -minimum) and a value of 2 passes 3 (the maximum).
    return spoken::Rating(value(), value() < 0 ? -minimum() : maximum(), leftPole_, rightPole_);
}

QColor TTrackBar::FocusFrameColour() const {
    return DistinctTone(palette().color(QPalette::Highlight), palette().color(QPalette::Window),
                        MinGraphicContrast);
}

// A tooltip on show while the keys move the value under a resting mouse follows it.
void TTrackBar::ShowValueInToolTip() {
    setToolTip(SpokenValue());
    // setToolTip alone does not change a tooltip already on screen, so it is shown again only
    // while one is visible over this bar.
    if (QToolTip::isVisible() && underMouse())
        QToolTip::showText(QCursor::pos(), toolTip(), this);
}

// Only the user's own moves are said: a preset moving fifteen bars says what it did itself.
void TTrackBar::SayValue() {
    if (hasFocus())
        TSpokenNotice::Say(*this, SpokenValue());
}

// The style draws only the thumb: its own grooves may fill the stretch before the thumb, which
// would read as a selection.
void TTrackBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const QRect channel = ChannelRect();
    const QBrush channelFill = palette().base();
    qDrawShadePanel(&painter, channel, palette(), true, BevelWidth, &channelFill);
    if (selStart_ != selEnd_) {
        const QRect inside = channel.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
        painter.fillRect(QRect(QPoint(CentreOf(selStart_), inside.top()),
                               QPoint(CentreOf(selEnd_), inside.bottom())),
                         palette().highlight());
    }

    if (tickPosition() & TicksBelow) {
        // Ticks start TickGap pixels below the bottom of the thumb's rectangle.
        const int tickTop = HandleRectAt(value()).bottom() + TickGap;
        // Without a tick interval the ticks fall on every single step: a range of -4 to 4 with a
        // step of 1 gives nine ticks.
        const int interval = tickInterval() > 0 ? tickInterval() : singleStep();
        QVarLengthArray<QLine, 16> ticks;
        for (int tick = minimum(); tick <= maximum(); tick += interval) {
            const int x = CentreOf(tick);
            // Both ends of a line are drawn, so a TickLength of 4 covers tickTop to tickTop + 3.
            ticks.append(QLine(x, tickTop, x, tickTop + TickLength - 1));
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawLines(ticks.data(), int(ticks.size()));
    }

    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderHandle;
    // While the thumb is dragged it is drawn as the active, sunken subcontrol, so the style shows
    // it pressed.
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    painter.drawComplexControl(QStyle::CC_Slider, option);

    if (hasFocus())
        qDrawPlainRect(&painter, rect(), FocusFrameColour(), FocusFrameWidth);
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
    QSlider::keyPressEvent(event);
    // The key is recorded only if QSlider accepted it, so a key the slider ignored raises no
    // Changed on release.
    if (event->isAccepted() && !event->isAutoRepeat())
        pressedKey_ = event->key();
}

// Auto-repeat sends releases too; only the real one ends the press.
void TTrackBar::keyReleaseEvent(QKeyEvent* event) {
    // A release of another key, or one with no recorded press, goes to QSlider unchanged.
    if (pressedKey_ == 0 || event->key() != pressedKey_ || event->isAutoRepeat()) {
        QSlider::keyReleaseEvent(event);
        return;
    }
    pressedKey_ = 0;
    // This is raised even if the press moved nothing, for example at the end of the range.
    emit Changed();
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
    // Any other button, or the left one with another already held, is ignored. mousePressed_ then
    // stays false, so the matching release is ignored too.
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mousePressed_ = true;
    // Above or below the thumb counts as on it: only the side of the thumb decides.
    const int x = event->position().toPoint().x();
    const QRect handle = HandleRectAt(value());
    if (x > handle.right()) {
        triggerAction(SliderPageStepAdd);
    } else if (x < handle.left()) {
        triggerAction(SliderPageStepSub);
    } else {
        // Keeps where the thumb was gripped: grabbed 3 px right of its centre, a move to x asks
        // for the value nearest x - 3, so the thumb does not jump.
        dragOffset_ = x - handle.center().x();
        setSliderDown(true);
        update();
    }
}

void TTrackBar::mouseMoveEvent(QMouseEvent* event) {
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    // With QSlider's default tracking, setSliderPosition also sets the value, which raises
    // valueChanged.
    setSliderPosition(ValueNearest(event->position().toPoint().x() - dragOffset_));
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!mousePressed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mousePressed_ = false;
    if (isSliderDown()) {
        setSliderDown(false);
        update();
    }
    emit Changed();
}

QRect TTrackBar::HandleRectAt(int value) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Setting the option's position lets the style place the thumb at any value, not only the
    // current one.
    option.sliderPosition = value;
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int TTrackBar::ValueNearest(int x) const {
    const int first = CentreOf(minimum());
    // x is measured from the thumb centre at the minimum, over the span between the centres at
    // both ends. With centres at 10 and 90 and a range of 0 to 8, x = 50 gives 40 of 80, which is
    // value 4.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - first,
                                           CentreOf(maximum()) - first);
}

QRect TTrackBar::ChannelRect() const {
    const QRect first = HandleRectAt(minimum());
    // With a thickness of 4, the channel starts 2 rows above the thumb's centre and runs from the
    // left edge of the first thumb to the right edge of the last.
    const int top = first.center().y() - ChannelThickness / 2;
    return QRect(QPoint(first.left(), top),
                 QPoint(HandleRectAt(maximum()).right(), top + ChannelThickness - 1));
}
