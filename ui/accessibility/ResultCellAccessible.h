// SPDX-License-Identifier: MIT
#pragma once
// One cell of the result list as a screen reader meets it: a header cell named by its caption, or
// a row's cell named by its text; the type cell of the chosen type is described by the
// comparison. A cell stands for a place in the list, whatever type the row shows at the time.

#include <QAccessible>
#include <QPointer>

class QTreeWidgetItem;
class TResultView;

class TResultCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Row -1 is the header.
    TResultCellAccessible(TResultView* view, int row, int column);

    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text textType) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool IsHeader() const { return row_ < 0; }
    QTreeWidgetItem* Item() const;

    QPointer<TResultView> view_;
    int row_;
    int column_;
};
