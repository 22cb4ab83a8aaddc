// SPDX-License-Identifier: MIT
#include "TraitMark.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Fixed hues are never used alone; Blend mixes each one with the palette's text colour.
constexpr QColor AgreeHue{0, 170, 0};
constexpr QColor ContradictHue{230, 0, 0};
constexpr qreal PenWidth = 2.0;
constexpr qreal DotDiameter = 5.0;

// Halfway between the two colours: dark on a light window, light on a dark one.
QColor Blend(const QColor& a, const QColor& b) {
    // Integer halves: black text with AgreeHue gives (0, 85, 0), and white text gives (127, 212,
    // 127).
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

TTraitMark::TTraitMark(QWidget* parent) : QWidget(parent) {
    setFixedSize(Size, Size);
    // Mouse events pass through to the widgets beneath the mark.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TTraitMark::SetAgreement(std::optional<tarvel::TraitAgreement> agreement) {
    // An unchanged agreement returns here and causes no repaint.
    if (agreement == agreement_)
        return;
    agreement_ = agreement;
    update();
}

QColor TTraitMark::ColourOf(tarvel::TraitAgreement agreement, const QPalette& palette) {
    const QColor text = palette.color(QPalette::WindowText);
    switch (agreement) {
    case tarvel::TraitAgreement::Agrees:
        return Blend(text, AgreeHue);
    case tarvel::TraitAgreement::Contradicts:
        return Blend(text, ContradictHue);
    case tarvel::TraitAgreement::Open:
        break;
    }
    // An open trait gets the midpoint of text and window, a colour between the two.
    return Blend(text, palette.color(QPalette::Window));
}

void TTraitMark::paintEvent(QPaintEvent*) {
    // With no agreement set, nothing is drawn.
    if (!agreement_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = ColourOf(*agreement_, palette());
    // The 2 px inset keeps the 2 px round-capped strokes inside the widget.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPainterPath path;
    switch (*agreement_) {
    case tarvel::TraitAgreement::Agrees:
        path.moveTo(box.left(), box.center().y());
        // The tick runs from the middle of the left edge down to the bottom at 40% of the width,
        // then up to the top right corner.
        path.lineTo(box.left() + box.width() * 0.4, box.bottom());
        path.lineTo(box.right(), box.top());
        break;
    case tarvel::TraitAgreement::Contradicts:
        path.moveTo(box.topLeft());
        path.lineTo(box.bottomRight());
        path.moveTo(box.topRight());
        path.lineTo(box.bottomLeft());
        break;
    case tarvel::TraitAgreement::Open:
        // The dot is filled with no outline and returns before the stroke below.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(box.center(), DotDiameter / 2, DotDiameter / 2);
        return;
    }
    painter.setPen(QPen(ink, PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}
