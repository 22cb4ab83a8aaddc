// SPDX-License-Identifier: MIT
#include "CachedTextDelegate.h"

#include "PaintedCopy.h"
#include "Tones.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// How far a bar's colour goes from the row's background: far enough to read as a bar, not so far
// that the text on it loses its contrast.
constexpr double BarShare = 0.35;
constexpr double SelectedBarShare = 0.3;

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

// Enough for every text and bar of a long session; past it the copies are made anew.
constexpr qsizetype MaxPaintedCells = 1024;

} // namespace

void TCachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QVariant barPercent = index.data(BarPercentRole);
    std::optional<ImagePlace> place;
    if (!(cell.state & UnkeptStates) && cell.backgroundBrush.style() == Qt::NoBrush &&
        SolidIn(cell.palette, GroupOf(cell.state)))
        place = WholeOnImage(*painter, cell.rect);
    if (!place) {
        PaintCell(painter, cell, barPercent);
        return;
    }

    const CellLook look{cell.text,
                        barPercent.isValid() ? barPercent.toInt() : -1,
                        int(cell.state & ~BranchStates),
                        int(cell.features),
                        cell.rect.size(),
                        int(cell.displayAlignment),
                        int(cell.direction),
                        cell.palette.cacheKey(),
                        cell.font,
                        place->image->logicalDpiY(),
                        int(place->image->format())};
    const auto found = painted_.constFind(look);
    if (found != painted_.cend()) {
        DrawCopy(*painter, cell.rect.topLeft(), *found);
        return;
    }
    PaintCell(painter, cell, barPercent);
    if (painted_.size() >= MaxPaintedCells)
        painted_.clear();
    painted_.insert(look, place->image->copy(place->rect));
}

void TCachedTextDelegate::PaintCell(QPainter* painter, QStyleOptionViewItem& cell,
                                    const QVariant& barPercent) const {
    const QWidget* view = cell.widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    // The style leaves this margin on both sides of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect textArea = cell.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = GroupOf(cell.state);

    const QString text = std::exchange(cell.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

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
    const std::pair<QString, QFont> key(text, font);
    auto found = laidOut_.find(key);
    if (found == laidOut_.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = laidOut_.insert(key, laidOut);
    }
    return *found;
}

// Mixed once per palette: a palette that changes, as a desktop switching themes changes it, comes
// with a new cache key.
const TCachedTextDelegate::BarTones&
TCachedTextDelegate::BarTonesFor(const QPalette& palette, QPalette::ColorGroup group) const {
    if (palette.cacheKey() != barTonesPalette_) {
        barTonesPalette_ = palette.cacheKey();
        for (int mixed = 0; mixed < QPalette::NColorGroups; ++mixed) {
            const auto mixedGroup = QPalette::ColorGroup(mixed);
            barTones_[mixed] = {PlainBar(palette, mixedGroup), SelectedBar(palette, mixedGroup)};
        }
    }
    return barTones_[group];
}

void TCachedTextDelegate::DrawBar(QPainter* painter, const QStyleOptionViewItem& cell,
                                  const QRect& area, int percent,
                                  QPalette::ColorGroup group) const {
    const int length =
        (area.width() * std::clamp(percent, 0, FullBarPercent) + FullBarPercent / 2) /
        FullBarPercent;
    if (length == 0)
        return;
    const QRect bar = QStyle::alignedRect(cell.direction, Qt::AlignRight | Qt::AlignVCenter,
                                          QSize(length, area.height() - 2 * BarGap), area);
    const BarTones& tones = BarTonesFor(cell.palette, group);
    painter->fillRect(bar, cell.state & QStyle::State_Selected ? tones.selected : tones.plain);
}
