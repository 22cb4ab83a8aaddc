// SPDX-License-Identifier: MIT
#pragma once
// A list whose items carry check marks, as the combination dialog lists the types. A screen reader
// meets each item as a check box that says whether it is ticked, whose default action ticks or
// unticks it, and hears of every mark that changes.

#include <QTreeWidget>

class TCheckList : public QTreeWidget {
    Q_OBJECT

public:
    explicit TCheckList(QWidget* parent = nullptr);

    // Ticks an unticked item and unticks a ticked one, as Space does for the current item.
    static void Toggle(QTreeWidgetItem& item);

private:
    void ReportMarkOf(QTreeWidgetItem* item);
};
