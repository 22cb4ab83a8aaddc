// SPDX-License-Identifier: MIT
#include "FocusLabel.h"

#include "Tones.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int FocusFrameWidth = 1;

} // namespace

// Qt paints the label first and the focus frame goes over it; without the focus nothing is added.
void TFocusLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // The inset is the label's own frame width, so the focus frame lies just inside any frame
    // QLabel drew; with no frame it traces the widget's edge.
    const int inset = frameWidth();
    qDrawPlainRect(&painter, rect().adjusted(inset, inset, -inset, -inset),
                   DistinctTone(palette().color(QPalette::Highlight),
                                palette().color(QPalette::Window), MinGraphicContrast),
                   FocusFrameWidth);
}
