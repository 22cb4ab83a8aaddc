// SPDX-License-Identifier: MIT
#pragma once
// A tree widget whose rows, painted whole onto an image, are kept as painted: a row that comes
// back with the same look is copied from its kept painting instead of drawn again, so a list that
// shows the same few rows in new orders repaints at the cost of copies. A row's look is what its
// cells show (their texts, alignments and bars, drawn by TCachedTextDelegate), their selection and
// columns, and the view's palette, font and state. A row is drawn as usual where more may show:
// a cell with a font, colours, an icon or a check box of its own, a row spanned by its first
// column, the current row of the focused view, any row while the pointer is over the view. The
// view's own settings, such as its indentation or elide mode, are taken as set before it is first
// painted; a new style drops the kept rows.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QTreeWidget>
#include <QVarLengthArray>

#include <optional>

class TCachedRowsTree : public QTreeWidget {
    Q_OBJECT

public:
    using QTreeWidget::QTreeWidget;

protected:
    void changeEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    struct CellLook {
        QString text;
        int alignment;
        int barPercent;
        bool selected;
        int left;
        int width;

        bool operator==(const CellLook&) const = default;
    };

    struct RowLook {
        QVarLengthArray<CellLook, 2> cells;
        int state;
        int features;
        QSize size;
        int direction;
        qint64 palette;
        QFont font;
        int dpi;
        int format;

        bool operator==(const RowLook&) const = default;
        friend size_t qHash(const RowLook& look, size_t seed) {
            for (const auto& cell : look.cells)
                seed = qHashMulti(seed, cell.text, cell.barPercent, cell.selected);
            return qHashMulti(seed, look.state, look.size.width(), look.palette);
        }
    };

    std::optional<RowLook> LookOf(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const;

    mutable QHash<RowLook, QImage> painted_;
};
