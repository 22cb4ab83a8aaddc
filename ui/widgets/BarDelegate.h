// SPDX-License-Identifier: MIT
#pragma once
// Paints item-view cells as Qt's own delegate does, with a bar behind the text of a cell that
// carries a percentage: it grows from the cell's trailing edge, where a right-aligned number
// stands, in a tint of the highlight that keeps the number readable.

#include <QStyledItemDelegate>

class TBarDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // A whole percentage, 0 to FullBarPercent: the bar takes that share of the width the text may
    // use, to the nearest pixel, and the cell's height but for BarGap above and below. A cell
    // without it, or at 0, shows no bar.
    static constexpr int BarPercentRole = Qt::UserRole;
    static constexpr int FullBarPercent = 100;
    static constexpr int BarGap = 1; // pixels, which keep the bars of adjacent rows apart

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
