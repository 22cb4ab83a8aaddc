// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a check list: a list of check boxes, each named by its text,
// saying whether it is ticked, with a default action "Toggle" that ticks or unticks it. Qt's own
// items of a tree view offer a "Toggle" that only selects the row, and reach AT-SPI as table cells
// that never say they can be ticked.

#include <QAccessibleWidget>
#include <QHash>

class TCheckList;

class TCheckListAccessible : public QAccessibleWidget {
public:
    explicit TCheckListAccessible(TCheckList* list);
    ~TCheckListAccessible() override;

    // A tree view numbers its items for screen readers after its header, hidden or not, and its
    // focus and selection events name items by that number; the list keeps the same numbering,
    // its header first.
    static int ChildIndexOf(int row) { return row + HeaderEntries; }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    static constexpr int HeaderEntries = 1;

    TCheckList* List() const;
    QAccessibleInterface* Item(int row) const;

    mutable QHash<int, QAccessible::Id> items_; // by row
};
