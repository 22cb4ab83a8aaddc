// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt's item delegate draws no bar.
// Paints item-view cells as Qt's own delegate does, and in a cell that carries a percentage a bar
// beside its right-aligned number: over a faint trough, the bar grows from the cell's leading edge
// towards the number and stops short of the widest one, so the number stands on the row's own
// background and the bar in a tone that stands out from it.

#include <QStyledItemDelegate>

class TBarDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // A whole percentage, 0 to FullBarPercent: the bar takes that share of the room the widest
    // number leaves, to the nearest pixel but at least one, and the cell's height but for BarGap
    // above and below. A cell without it, or at 0, shows no bar.
    static constexpr int BarPercentRole = Qt::UserRole;
    static constexpr int FullBarPercent = 100;
    static constexpr int BarGap = 4;    // pixels, which keep the bars of adjacent rows apart
    static constexpr int NumberGap = 4; // pixels between the longest bar and the widest number
    static constexpr char WidestNumber[] = "100%";

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
