// SPDX-License-Identifier: MIT
#pragma once
// A panel: an area framed by a lowered outer and a raised inner bevel, with a caption (its label
// text) centred in it; other controls may stand on it. It is Qt's label but for what a user sees
// and a screen reader hears, where Qt's own frames and labels differ:
// - the bevels are two shaded panels: Qt's frame draws the same pair only as a shaded box, whose
//   lines are half as thick at a device pixel ratio of 2;
// - the caption stands centred to the fraction of a pixel, where Qt's label rounds its place,
//   half a pixel off at a device pixel ratio of 2;
// - a panel whose caption says something reads as that text (the basis counter), one with a blank
//   caption as a plain container of its controls, where Qt would present a blank label;
// - a panel that takes the focus (the basis counter, so that the keyboard reaches it) shows it in a
//   frame inside its bevels, in the highlight or the nearest tone to it that stands out.

#include <QLabel>

class TPanel : public QLabel {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
