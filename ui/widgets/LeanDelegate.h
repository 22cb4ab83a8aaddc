// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt's item delegate draws no bar.
// Paints item-view cells as Qt's own delegate does, with a small bar under the text of a cell that
// carries a rating: from the cell's middle towards the pole the rating leans to, BarStep pixels
// for each step of the rating, so that a bar's length means the same in every column and a row
// of ratings reads at a glance. The bar keeps the contrast a graphic
// needs against the cell, in light and dark palettes. The current cell of a focused view gets a
// frame in the text's colour, which shows within a selected column as well.

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class TLeanDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // A rating from -MaxLean to MaxLean; negative leans left. A cell without it shows no bar.
    static constexpr int LeanRole = Qt::UserRole + 2;
    static constexpr int MaxLean = 4;
    static constexpr int BarHeight = 4; // pixels
    static constexpr int BarGap = 2;    // pixels between the text and the bar, and below the bar
    // A graphic against its background (WCAG, non-text contrast).
    static constexpr double MinBarContrast = 3.0;
    static constexpr int FocusFrameWidth = 2; // pixels

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The length of a bar for each step of a rating: an average character of the cell's font.
    static int BarStep(const QFontMetrics& metrics);

    // The bar's colour on a cell of `background`: the highlight, drawn towards the text as far as
    // the contrast needs.
    static QColor BarColour(const QColor& highlight, const QColor& text, const QColor& background);

private:
    void PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    void PaintRating(QPainter* painter, const QStyleOptionViewItem& cell) const;

    mutable QHash<QString, QStaticText> laidOut_; // by text
};
