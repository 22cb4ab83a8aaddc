// SPDX-License-Identifier: MIT
#include "CheckList.h"

#include "AccessibleFactory.h"
#include "CheckListAccessible.h"

#include <QAccessible>

namespace {

constexpr int MarkColumn = 0;

} // namespace

TCheckList::TCheckList(QWidget* parent) : QTreeWidget(parent) {
    InstallAccessibleFactory<TCheckList, TCheckListAccessible>();
    connect(this, &QTreeWidget::itemChanged, this, &TCheckList::ReportMarkOf);
}

void TCheckList::Toggle(QTreeWidgetItem& item) {
    item.setCheckState(MarkColumn,
                       item.checkState(MarkColumn) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Any change of the item raises this; the mark is what a screen reader cannot see otherwise.
void TCheckList::ReportMarkOf(QTreeWidgetItem* item) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    event.setChild(TCheckListAccessible::ChildIndexOf(indexOfTopLevelItem(item)));
    QAccessible::updateAccessibility(&event);
}
