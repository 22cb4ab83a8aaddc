// SPDX-License-Identifier: MIT
#include "BarDelegate.h"

#include "Tones.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double TroughShare = 0.12;

QPalette::ColorGroup GroupOf(QStyle::State state) {
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

// The palette's highlight on a plain row; on a selected row, which the highlight fills already,
// the colour of its text. Either moves as far as it takes to stand out from the row.
QColor BarColour(const QStyleOptionViewItem& cell) {
    const QPalette::ColorGroup group = GroupOf(cell.state);
    const bool selected = cell.state & QStyle::State_Selected;
    const QColor row = cell.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QColor preferred =
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Highlight);
    return DistinctTone(preferred, row, MinGraphicContrast);
}

// The bar's whole room, a faint tone of the row's text over the row: what the bar is a share of.
QColor TroughColour(const QStyleOptionViewItem& cell) {
    const QPalette::ColorGroup group = GroupOf(cell.state);
    const bool selected = cell.state & QStyle::State_Selected;
    return Mixed(cell.palette.color(group, selected ? QPalette::Highlight : QPalette::Base),
                 cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text),
                 TroughShare);
}

} // namespace

void TBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant percent = index.data(BarPercentRole);
    if (!percent.isValid())
        return;

    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* view = cell.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    // The style leaves this margin on both sides of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect textArea = cell.rect.adjusted(margin, 0, -margin, 0);
    const int room = textArea.width() -
                     QFontMetrics(cell.font).horizontalAdvance(QLatin1String(WidestNumber)) -
                     NumberGap;
    const int shown = std::clamp(percent.toInt(), 0, FullBarPercent);
    // At least a pixel for any share above 0, which a narrow room would round away.
    const int full = std::max(room, 0);
    const int length =
        shown == 0 ? 0 : std::max(1, (full * shown + FullBarPercent / 2) / FullBarPercent);
    const int height = textArea.height() - 2 * BarGap;
    painter->fillRect(QStyle::alignedRect(cell.direction, Qt::AlignLeft | Qt::AlignVCenter,
                                          QSize(full, height), textArea),
                      TroughColour(cell));
    if (length > 0)
        painter->fillRect(QStyle::alignedRect(cell.direction, Qt::AlignLeft | Qt::AlignVCenter,
                                              QSize(length, height), textArea),
                          BarColour(cell));
}
