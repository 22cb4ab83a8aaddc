/*
 * Emits Clicked when a left press is followed by a left release inside the label; other buttons
 * are ignored and pass to the parent.
 */
#include "ClickLabel.h"

#include <QMouseEvent>

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressed_ = false;
    // A release outside the label cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}
