// SPDX-License-Identifier: MIT
#pragma once
// Paints the texts of item-view cells from laid-out copies kept per text, so that refilling a
// list with texts it showed before does not shape them again. The rest of a cell (background,
// selection, focus) is painted by the style as usual. A cell painted whole onto an image is kept
// as painted, and a cell of the same look is copied from it rather than drawn again: a list that
// shows the same few rows in new orders repaints at the cost of copies. Meant for cells that hold
// nothing but one
// line of text, taken from a small set of texts, as in the result list. A cell that carries a
// percentage also shows it as a bar behind the text, growing from the cell's trailing edge, where
// a right-aligned number stands.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <array>
#include <utility>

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
    // What a cell's pixels depend on: its contents and their look, and what lay under it.
    struct CellLook {
        QString text;
        int barPercent;
        int state;
        int features;
        QSize size;
        int alignment;
        int direction;
        qint64 palette;
        QFont font;
        int dpi;
        int format;

        bool operator==(const CellLook&) const = default;
        friend size_t qHash(const CellLook& look, size_t seed) {
            return qHashMulti(seed, look.text, look.barPercent, look.state, look.size.width(),
                              look.size.height(), look.palette);
        }
    };

    void PaintCell(QPainter* painter, QStyleOptionViewItem& cell, const QVariant& barPercent) const;

    // The bar's colours in a plain and a selected row, for each colour group of one palette.
    struct BarTones {
        QColor plain;
        QColor selected;
    };

    const QStaticText& LaidOut(const QString& text, const QFont& font) const;
    const BarTones& BarTonesFor(const QPalette& palette, QPalette::ColorGroup group) const;
    void DrawBar(QPainter* painter, const QStyleOptionViewItem& cell, const QRect& area,
                 int percent, QPalette::ColorGroup group) const;

    // Laid out per text and font: a text measured in another font would stand out of place.
    mutable QHash<std::pair<QString, QFont>, QStaticText> laidOut_;
    mutable QHash<CellLook, QImage> painted_;
    mutable qint64 barTonesPalette_ = -1; // the cache key of the palette they were mixed from
    mutable std::array<BarTones, QPalette::NColorGroups> barTones_;
};
