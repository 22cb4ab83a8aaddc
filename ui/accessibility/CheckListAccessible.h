// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt 6.4's AT-SPI bridge passes no checkable state for a list's items, and their
// "Toggle" only selects the row: a list widget whose items carry check marks reaches a screen
// reader as a list of check boxes, each named by its text, saying whether it is ticked, with a
// default action "Toggle" that ticks or unticks it.

#include <QAccessibleWidget>
#include <QHash>

class QListWidget;

class TCheckListAccessible : public QAccessibleWidget {
public:
    explicit TCheckListAccessible(QListWidget* list);
    ~TCheckListAccessible() override;

    // Tells a screen reader that the mark of the item in `row` changed, which it cannot see
    // otherwise.
    static void ReportMarkOf(QListWidget& list, int row);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QListWidget* List() const;
    QAccessibleInterface* Item(int row) const;

    mutable QHash<int, QAccessible::Id> items_; // by row, which is the item's child index
};
