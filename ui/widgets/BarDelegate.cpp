// SPDX-License-Identifier: MIT
#include "BarDelegate.h"

#include "Tones.h"

#include <QApplication>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <utility>

namespace {

// How far a bar's colour goes from the row's background: far enough to read as a bar, not so far
// that the text on it loses its contrast.
constexpr double BarShare = 0.35;
constexpr double SelectedBarShare = 0.3;

QPalette::ColorGroup GroupOf(QStyle::State state) {
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

// The text keeps the contrast it needs against the bar, or what it has on the row without one,
// should that be less.
double MinContrastOver(const QColor& background, const QColor& text) {
    return std::min(MinTextContrast, ContrastRatio(text, background));
}

// A plain row's base, tinted with the highlight.
QColor PlainBar(const QPalette& palette, QPalette::ColorGroup group) {
    const QColor base = palette.color(group, QPalette::Base);
    const QColor text = palette.color(group, QPalette::Text);
    return ReadableTone(base, palette.color(group, QPalette::Highlight), BarShare, text,
                        MinContrastOver(base, text));
}

// A selected row is filled with the highlight already: its bar shades that away from its text.
QColor SelectedBar(const QPalette& palette, QPalette::ColorGroup group) {
    const QColor fill = palette.color(group, QPalette::Highlight);
    const QColor text = palette.color(group, QPalette::HighlightedText);
    const QColor away = IsLighter(text, fill) ? QColor(Qt::black) : QColor(Qt::white);
    return Mixed(fill, away, SelectedBarShare);
}

void DrawBar(QPainter* painter, const QStyleOptionViewItem& cell, const QRect& area, int percent) {
    const int full = TBarDelegate::FullBarPercent;
    const int length = (area.width() * std::clamp(percent, 0, full) + full / 2) / full;
    if (length == 0)
        return;
    const QRect bar =
        QStyle::alignedRect(cell.direction, Qt::AlignRight | Qt::AlignVCenter,
                            QSize(length, area.height() - 2 * TBarDelegate::BarGap), area);
    const QPalette::ColorGroup group = GroupOf(cell.state);
    painter->fillRect(bar, cell.state & QStyle::State_Selected ? SelectedBar(cell.palette, group)
                                                               : PlainBar(cell.palette, group));
}

} // namespace

// The style paints the cell without its text, then the bar, then the text where the style puts it.
void TBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* view = cell.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    // The style leaves this margin on both sides of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect textArea = cell.rect.adjusted(margin, 0, -margin, 0);

    const QString text = std::exchange(cell.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    if (const QVariant percent = index.data(BarPercentRole); percent.isValid())
        DrawBar(painter, cell, textArea, percent.toInt());

    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), cell.font);
    const QRect place = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                            laidOut.size().toSize(), textArea);
    const QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setClipRect(textArea, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(GroupOf(cell.state), role));
    painter->drawStaticText(place.topLeft(), laidOut);
    painter->restore();
}
