// SPDX-License-Identifier: MIT
#include "LeanDelegate.h"

#include "Tones.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

// A disabled state gives Disabled whether or not the window is active; otherwise the active flag
// chooses between Active and Inactive, so colours come from the same palette group Qt's delegate
// would use.
QPalette::ColorGroup GroupOf(QStyle::State state) {
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

} // namespace

QColor TLeanDelegate::BarColour(const QColor& highlight, const QColor& text,
                                const QColor& background) {
    // Only unselected cells come here; a selected cell's bar takes the highlighted-text colour in
    // PaintCell instead.
    return ReadableTone(text, highlight, 1.0, background, MinBarContrast);
}

int TLeanDelegate::BarStep(const QFontMetrics& metrics) {
    // At least 2 pixels, so each step still shows with a font whose average character is narrower;
    // an average width of 7 gives a rating of 3 a 21-pixel bar.
    return std::max(2, metrics.averageCharWidth());
}

QSize TLeanDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only cells with a rating grow, by 4 + 2 * 2 = 8 pixels for the strip; others keep Qt's
    // height.
    if (index.data(LeanRole).isValid())
        size.rheight() += BarHeight + 2 * BarGap;
    return size;
}

// The text stands above the bar's strip, the bar in it: the two never overlap, so neither takes
// contrast from the other.
void TLeanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    PaintCell(painter, option, index);
    if (option.state & QStyle::State_HasFocus) {
        // Both the frame's colour and the cell's background come from the same group and selection
        // state.
        const QPalette::ColorGroup group = GroupOf(option.state);
        // Highlighted text on a selected cell and plain text otherwise, so the frame stands out
        // against the background actually under it.
        const QColor frame = option.palette.color(group, option.state & QStyle::State_Selected
                                                             ? QPalette::HighlightedText
                                                             : QPalette::Text);
        // The pen change is undone before the next cell is painted with the same painter.
        painter->save();
        painter->setPen(QPen(frame, FocusFrameWidth));
        // With a 2-pixel pen, inset is 1: the pen is centred on the outline, so its outer edge
        // meets the cell's; the extra -1 makes up for drawRect reaching one past a QRect's right
        // and bottom.
        const int inset = FocusFrameWidth / 2;
        painter->drawRect(option.rect.adjusted(inset, inset, -inset - 1, -inset - 1));
        painter->restore();
    }
}

// A rating's few short texts, laid out once and drawn centred on the cell's background as Qt's
// own delegate would draw them; laying them out on every paint was most of a repaint's cost.
void TLeanDelegate::PaintRating(QPainter* painter, const QStyleOptionViewItem& cell) const {
    const QWidget* widget = cell.widget;
    // A cell with no widget falls back to the application's style.
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The background panel (selection, alternate rows) is drawn before the text, as Qt's delegate
    // does.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    auto text = laidOut_.find(cell.text);
    // Each distinct text is laid out the first time it is painted and kept in laidOut_ afterwards.
    if (text == laidOut_.end()) {
        text = laidOut_.insert(cell.text, QStaticText(cell.text));
        // Plain text, so a rating's text is never read as markup.
        text->setTextFormat(Qt::PlainText);
    }
    const QPalette::ColorGroup group = GroupOf(cell.state);
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // Centred within cell.rect, which PaintCell has already cut above the strip.
    const QRect place =
        QStyle::alignedRect(cell.direction, Qt::AlignCenter, text->size().toSize(), cell.rect);
    painter->drawStaticText(place.topLeft(), *text);
    painter->restore();
}

void TLeanDelegate::PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QVariant lean = index.data(LeanRole);
    // Without a rating the whole cell is Qt's, matching sizeHint, which added no strip either.
    if (!lean.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Cut after initStyleOption has filled text, font and state; a cell whose bottom is 29 leaves
    // the text a bottom of 23.
    cell.rect.setBottom(cell.rect.bottom() - BarHeight - BarGap);
    PaintRating(painter, cell);

    // A rating out of range draws as the nearest end: 7 draws as 4, -9 as -4.
    const int rating = std::clamp(lean.toInt(), -MaxLean, MaxLean);
    // Measured on the uncut option.rect: for a bottom of 29 the strip's top is 29 - 2 - 4 + 1 =
    // 24, so the bar fills rows 24 to 27 and rows 28 and 29 stay empty.
    const QRect strip(option.rect.left(), option.rect.bottom() - BarGap - BarHeight + 1,
                      option.rect.width(), BarHeight);
    const QPalette::ColorGroup group = GroupOf(option.state);
    const bool selected = option.state & QStyle::State_Selected;
    const QColor background =
        option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QColor text =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor bar =
        selected ? text
                 : BarColour(option.palette.color(group, QPalette::Highlight), text, background);
    const int middle = strip.left() + strip.width() / 2;
    // A strip 100 wide gives middle at left + 50 and halfWidth 48, leaving 2 pixels clear at each
    // end.
    const int halfWidth = strip.width() / 2 - BarGap; // a narrower column cuts the bar there
    painter->save();
    // A tick at the middle marks 0, so that a short bar shows its side.
    painter->fillRect(QRect(middle - 1, strip.top(), 2, strip.height()), bar);
    // A step of 7 and a rating of -3 give 21 pixels; a rating of 0 gives 0, so only the tick is
    // drawn.
    const int length = std::min(halfWidth, BarStep(option.fontMetrics) * std::abs(rating));
    if (length > 0) {
        // Positive bars start at the middle and run right; negative ones end just left of it.
        const QRect barRect = rating > 0
                                  ? QRect(middle, strip.top(), length, strip.height())
                                  : QRect(middle - length, strip.top(), length, strip.height());
        painter->fillRect(barRect, bar);
    }
    painter->restore();
}
