// SPDX-License-Identifier: MIT
#include "CachedTextDelegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <utility>

void TCachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* view = cell.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    // The style leaves this margin on both sides of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect textArea = cell.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : cell.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;

    const QString text = std::exchange(cell.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const QVariant barPercent = index.data(BarPercentRole);
    if (barPercent.isValid())
        DrawBar(painter, cell, textArea, barPercent.toInt(), group);

    const QStaticText& laidOut = LaidOut(text, cell.font);
    const QRect place = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                            laidOut.size().toSize(), textArea);
    const QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setClipRect(textArea, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    painter->drawStaticText(place.topLeft(), laidOut);
    painter->restore();
}

const QStaticText& TCachedTextDelegate::LaidOut(const QString& text, const QFont& font) const {
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = laidOut_.insert(text, laidOut);
    }
    return *found;
}

// In the highlight colour, or in the selected text's colour where the highlight is the background.
void TCachedTextDelegate::DrawBar(QPainter* painter, const QStyleOptionViewItem& cell,
                                  const QRect& area, int percent, QPalette::ColorGroup group) {
    const int length =
        (area.width() * std::clamp(percent, 0, FullBarPercent) + FullBarPercent / 2) /
        FullBarPercent;
    if (length == 0)
        return;
    const QRect bar =
        QStyle::alignedRect(cell.direction, Qt::AlignLeft | Qt::AlignBottom,
                            QSize(length, BarHeight), area.adjusted(0, 0, 0, -BarGap));
    const QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Highlight;
    painter->fillRect(bar, cell.palette.color(group, role));
}
