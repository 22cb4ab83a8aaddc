// SPDX-License-Identifier: MIT
#include "AutoSizeLabel.h"

#include <QEvent>

namespace {

constexpr qsizetype MaxFits = 4; // plain, bold, underlined, both

} // namespace

TAutoSizeLabel::TAutoSizeLabel(const QString& text, Qt::Alignment alignment, QWidget* parent)
    : QLabel(text, parent) {
    setAlignment(alignment | Qt::AlignVCenter);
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
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void TAutoSizeLabel::FitToText() {
    const QSize fitted = FittedSize();
    const int left = alignment() & Qt::AlignRight ? geometry().right() + 1 - fitted.width() : x();
    setGeometry(left, y(), fitted.width(), fitted.height());
}

QSize TAutoSizeLabel::FittedSize() {
    const int dpi = logicalDpiY();
    for (const Fit& fit : fits_) {
        if (fit.dpi == dpi && fit.font == font() && fit.text == text())
            return fit.size;
    }
    if (fits_.size() == MaxFits)
        fits_.clear();
    fits_.append({font(), text(), dpi, sizeHint()});
    return fits_.last().size;
}
