// SPDX-License-Identifier: MIT
#include "AutoSizeLabel.h"

#include <QEvent>

TAutoSizeLabel::TAutoSizeLabel(const QString& text, Qt::Alignment alignment, QWidget* parent)
    : QLabel(text, parent) {
    // Vertical centring is always added to whatever horizontal alignment is given.
    setAlignment(alignment | Qt::AlignVCenter);
    // Fitted once here; later font changes refit through changeEvent.
    FitToText();
}

void TAutoSizeLabel::SetBold(bool bold) {
    SetFontStyle(&QFont::bold, &QFont::setBold, bold);
}

void TAutoSizeLabel::SetUnderlined(bool underlined) {
    SetFontStyle(&QFont::underline, &QFont::setUnderline, underlined);
}

// Leaves the font alone when it already has the style: a font change costs a new layout.
void TAutoSizeLabel::SetFontStyle(bool (QFont::*has)() const, void (QFont::*set)(bool), bool on) {
    if ((font().*has)() == on)
        return;
    QFont changed = font();
    (changed.*set)(on);
    setFont(changed);
}

void TAutoSizeLabel::changeEvent(QEvent* event) {
    // The base class runs first, so the size hint already reflects the new font when it is
    // measured.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void TAutoSizeLabel::FitToText() {
    const QSize fitted = sizeHint();
    // right() is inclusive, so right()+1 is the first pixel past the edge. At x 10 and width 50,
    // right is 59; a fitted width of 40 gives left 20, keeping the edge at 59.
    const int left = alignment() & Qt::AlignRight ? geometry().right() + 1 - fitted.width() : x();
    setGeometry(left, y(), fitted.width(), fitted.height());
}
