// SPDX-License-Identifier: MIT
#include "TonedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TTonedLabel::TTonedLabel(const QString& text, Toner toner, QWidget* parent)
    : QLabel(text, parent), toner_(toner), tone_(toner(palette())) {}

// On polish QLabel builds a rich-text document for a label that takes the focus; this one draws
// its plain text itself and never reads it, so the start goes without.
bool TTonedLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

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
