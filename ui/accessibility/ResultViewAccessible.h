// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of the result list: a table named "Вероятности типов", with a header
// row ("Тип", "Вероятность") and a row per listed type whose
// cells read the type and its percentage. The chosen type's row carries the comparison once, on
// its type cell. Qt's own interface of a tree view presents a tree, whose rows Orca reads with the
// type twice.

#include <QAccessibleWidget>
#include <QHash>

class TResultView;

class TResultViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TResultViewAccessible(TResultView* view);
    ~TResultViewAccessible() override;

    // A tree view's focus and selection events number its cells after its header row, row by
    // row; the table keeps that numbering.
    static int ChildIndexOf(int row, int column, int columns) {
        return (row + 1) * columns + column;
    }

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    // The cells read the view as it stands whenever asked, so a change of rows needs no work.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TResultView* View() const;
    // Row -1 is the header.
    QAccessibleInterface* Cell(int row, int column) const;

    mutable QHash<int, QAccessible::Id> cells_; // by child index
};
