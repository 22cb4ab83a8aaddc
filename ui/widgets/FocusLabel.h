// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt's label draws no focus: a label that the keyboard reaches (the basis counter)
// shows its focus in a frame inside its own, in the highlight or the nearest tone that stands out.

#include <QLabel>

class TFocusLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
