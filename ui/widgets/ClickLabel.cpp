// SPDX-License-Identifier: MIT
#include "ClickLabel.h"

#include "AccessibleFactory.h"
#include "ClickLabelAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TClickLabel::TClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    InstallAccessibleFactory<TClickLabel, TClickLabelAccessible>();
    // Only Tab: a mouse click on the label leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void TClickLabel::Click() {
    emit Clicked();
}

// The text as a label that takes no focus draws it: Qt's label lays out the text of one that does
// as a rich-text document, which places it otherwise at a device pixel ratio of 2.
void TClickLabel::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.drawItemText(contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                         palette(), isEnabled(), text(), foregroundRole());
    if (!hasFocus())
        return;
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
        QLabel::keyPressEvent(event);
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
