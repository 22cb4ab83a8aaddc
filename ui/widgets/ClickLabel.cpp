// SPDX-License-Identifier: MIT
#include "ClickLabel.h"

#include "AccessibleFactory.h"
#include "ClickLabelAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TClickLabel::TClickLabel(const QString& text, Toner toner, QWidget* parent)
    : TTonedLabel(text, toner, parent) {
    InstallAccessibleFactory<TClickLabel, TClickLabelAccessible>();
    // Only Tab: a mouse click on the label leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void TClickLabel::Click() {
    emit Clicked();
}

void TClickLabel::paintEvent(QPaintEvent* event) {
    TTonedLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void TClickLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Click();
        break;
    default:
        TTonedLabel::keyPressEvent(event);
    }
}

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
    if (rect().contains(event->position().toPoint()))
        Click();
}
