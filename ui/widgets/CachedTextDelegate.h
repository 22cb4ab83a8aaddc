// SPDX-License-Identifier: MIT
#pragma once
// Paints the texts of item-view cells from laid-out copies kept per text, so that refilling a
// list with texts it showed before does not shape them again. The rest of a cell (background,
// selection, focus) is painted by the style as usual. Meant for cells that hold nothing but one
// line of text, taken from a small set of texts, as in the result list. A cell that carries a
// percentage also shows it as a thin bar along its bottom, behind the text.

#include <QHash>
#include <QPalette>
#include <QStaticText>
#include <QStyledItemDelegate>

class TCachedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // A whole percentage, 0 to FullBarPercent: the bar takes that share of the width the text may
    // use, from its leading edge, to the nearest pixel. A cell without it, or at 0, shows no bar.
    static constexpr int BarPercentRole = Qt::UserRole;
    static constexpr int FullBarPercent = 100;
    static constexpr int BarHeight = 2; // pixels
    static constexpr int BarGap = 1;    // pixels between the bar and the bottom of the cell

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const QStaticText& LaidOut(const QString& text, const QFont& font) const;
    static void DrawBar(QPainter* painter, const QStyleOptionViewItem& cell, const QRect& area,
                        int percent, QPalette::ColorGroup group);

    mutable QHash<QString, QStaticText> laidOut_;
};
