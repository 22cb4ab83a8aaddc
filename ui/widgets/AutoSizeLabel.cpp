// SPDX-License-Identifier: MIT
#include "AutoSizeLabel.h"

#include <QEvent>

TAutoSizeLabel::TAutoSizeLabel(const QString& text, Qt::Alignment alignment, QWidget* parent)
    : QLabel(text, parent) {
    setAlignment(alignment | Qt::AlignVCenter);
    FitToText();
}

void TAutoSizeLabel::SetBold(bool bold) {
    if (font().bold() == bold)
        return;
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

void TAutoSizeLabel::SetUnderlined(bool underlined) {
    if (font().underline() == underlined)
        return;
    QFont changed = font();
    changed.setUnderline(underlined);
    setFont(changed);
}

void TAutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void TAutoSizeLabel::FitToText() {
    const QSize fitted = sizeHint();
    const int left = alignment() & Qt::AlignRight ? geometry().right() + 1 - fitted.width() : x();
    setGeometry(left, y(), fitted.width(), fitted.height());
}
