// SPDX-License-Identifier: MIT
#pragma once
// Paints the texts of item-view cells from laid-out copies kept per text, so that refilling a
// list with texts it showed before does not shape them again. The rest of a cell (background,
// selection, focus) is painted by the style as usual. Meant for cells that hold nothing but one
// line of text, taken from a small set of texts, as in the result list. A cell that carries a
// percentage also shows it as a bar behind the text, growing from the cell's trailing edge, where
// a right-aligned number stands.

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <array>

class TCachedTextDelegate : public QStyledItemDelegate {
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

private:
    // The bar's colours in a plain and a selected row, for each colour group of one palette.
    struct BarTones {
        QColor plain;
        QColor selected;
    };

    const QStaticText& LaidOut(const QString& text, const QFont& font) const;
    const BarTones& BarTonesFor(const QPalette& palette, QPalette::ColorGroup group) const;
    void DrawBar(QPainter* painter, const QStyleOptionViewItem& cell, const QRect& area,
                 int percent, QPalette::ColorGroup group) const;

    mutable QHash<QString, QStaticText> laidOut_;
    mutable qint64 barTonesPalette_ = -1; // the cache key of the palette they were mixed from
    mutable std::array<BarTones, QPalette::NColorGroups> barTones_;
};
