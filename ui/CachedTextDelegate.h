#pragma once
// Paints the texts of item-view cells from laid-out copies kept per text, so that refilling a
// list with texts it showed before does not shape them again. The rest of a cell (background,
// selection, focus) is painted by the style as usual. Meant for cells that hold nothing but one
// line of text, taken from a small set of texts, as in the result list.

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class TCachedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const QStaticText& LaidOut(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> laidOut_;
};
