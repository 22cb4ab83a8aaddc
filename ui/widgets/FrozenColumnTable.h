// SPDX-License-Identifier: MIT
#pragma once
// A table whose first column stays in view while the others scroll sideways, as Qt's frozen
// column example builds it: a second view over the same model and selection shows that column on
// top of the first, and follows its rows. Qt's table views freeze no column of their own. The
// column titles stand in one line, so that the header's height does not measure every column.

#include <QTableWidget>

class QTableView;

class TFrozenColumnTable : public QTableWidget {
    Q_OBJECT

public:
    explicit TFrozenColumnTable(QWidget* parent = nullptr);

    // The view that shows the first column, for its delegate and its look.
    QTableView* FrozenView() const;
    // Lays out at once what many changes of cells, columns and headers would have laid out after
    // the next paint, and painted again.
    void LayOutNow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

private:
    class TFrozenView;

    void PlaceFrozenView();

    TFrozenView* frozen_;
};
