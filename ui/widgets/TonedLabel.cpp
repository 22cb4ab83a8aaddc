// SPDX-License-Identifier: MIT
#include "TonedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TTonedLabel::TTonedLabel(const QString& text, Toner toner, QWidget* parent)
    : QLabel(text, parent), toner_(toner), tone_(toner(palette())) {}

// The label's own palette stays unset, so that everything its parents set reaches it.
void TTonedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        tone_ = toner_(palette());
}

// The plain text as QLabel lays it out, in the tone.
void TTonedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPalette toned = palette();
    toned.setColor(foregroundRole(), tone_);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), toned,
                          isEnabled(), text(), foregroundRole());
}
