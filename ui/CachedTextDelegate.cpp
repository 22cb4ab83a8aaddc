/*
 * Has the style paint each cell with its text removed, then draws the text itself from a
 * QStaticText. LaidOut prepares each distinct text once, with the font given on its first use, and
 * keeps it in laidOut_ for the delegate's whole life.
 */
#include "CachedTextDelegate.h"

#include <QApplication>
#include <QPainter>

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

    // With the text emptied, the style paints the background, selection and focus but no text; the
    // text is kept here for the delegate to draw.
    const QString text = std::exchange(cell.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

    const QStaticText& laidOut = LaidOut(text, cell.font);
    const QRect place = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                            laidOut.size().toSize(), textArea);
    // A disabled cell uses the Disabled colours, whatever its other state; otherwise the group
    // depends on whether the window is active.
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : cell.state & QStyle::State_Active   ? QPalette::Normal
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    // The clip keeps a long text inside its own cell's margins.
    painter->setClipRect(textArea, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    painter->drawStaticText(place.topLeft(), laidOut);
    painter->restore();
}

// The cache is keyed by the text alone, and nothing is ever removed from it.
const QStaticText& TCachedTextDelegate::LaidOut(const QString& text, const QFont& font) const {
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        QStaticText laidOut(text);
        // PlainText makes a text that looks like markup show literally.
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = laidOut_.insert(text, laidOut);
    }
    return *found;
}
