// SPDX-License-Identifier: MIT
#pragma once
// Kept because QSlider has no selection range and raises nothing when a key press ends.
// A horizontal track bar on QSlider: a sunken channel with ticks below it, a highlighted selection
// range, a change signal that follows every move and closes every key or mouse press, poles whose
// names a screen reader says, its position in words as its tooltip and as a notice to screen
// readers on every move the user makes, and a focus frame that stands out from the window in any
// palette.

#include <QSlider>
#include <QString>

// setValue() from code clamps to the range and raises Changed() only when the value moves. A click
// in the channel moves one page step towards the click, whatever the style's slider hints say.
class TTrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TTrackBar(QWidget* parent = nullptr);

    // The stretch of the channel drawn highlighted; an empty one (start equal to end) shows none.
    void SetSelection(int selStart, int selEnd);
    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }

    // The names of the two ends: the left pole leans below 0, the right one above. They make the
    // bar's accessible name and the words of its accessible value.
    void SetPoleNames(const QString& leftPole, const QString& rightPole);
    // The position as a screen reader says it and the tooltip shows it: the leaning pole and the
    // rating.
    QString SpokenValue() const;

signals:
    // Raised once for every actual change of the value, whatever moved it (the user, code or an
    // assistive tool), and once more when a key or mouse press that the bar handled ends, whether
    // or not it moved anything.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect HandleRectAt(int value) const;
    int CentreOf(int value) const { return HandleRectAt(value).center().x(); }
    int ValueNearest(int x) const;
    QRect ChannelRect() const;
    // Drawn around the whole bar while it has the focus, in the highlight or the nearest tone to it
    // that stands out from the window.
    QColor FocusFrameColour() const;
    void ShowValueInToolTip();
    // A screen reader hears the new position in words, as the tooltip shows it.
    void SayValue();

    int selStart_ = 0;
    int selEnd_ = 0;
    QString leftPole_;
    QString rightPole_;
    int pressedKey_ = 0;        // the key whose press the bar handled, 0 for none
    bool mousePressed_ = false; // a left-button press the bar handled, until its release
    int dragOffset_ = 0;        // from the thumb's centre to the point that holds it
};
