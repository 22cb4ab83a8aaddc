// SPDX-License-Identifier: MIT
#include "Comb.h"

#include "CentreOnScreen.h"
#include "CheckList.h"
#include "CombFormDesign.h"
#include "DesignFont.h"
#include "FocusedButton.h"
#include "Placed.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

using namespace CombFormDesign;

namespace {

QTreeWidget* NewCombList(QWidget* parent) {
    QTreeWidget* list = Placed(new TCheckList(parent), "CombList", CombListPlace);
    list->setColumnCount(1);
    list->setHeaderHidden(true);
    list->header()->setStretchLastSection(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    return list;
}

// QDialog would make such a button the default once it took the focus, and Enter in the list would
// then press it; keyPressEvent gives Enter to the focused button instead.
QPushButton* NewDialogButton(QWidget* parent, const char* name, const QString& caption,
                             const QRect& place) {
    QPushButton* button = NewButton(parent, name, caption, place);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Created in tab order, which Qt takes as the focus chain; the label takes no focus.
TCombForm::TCombForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr(Caption));
    setFont(DesignFont());
    setFixedSize(ClientSize);

    Label1 = Placed(new QLabel(tr(Label1Caption), this), "Label1", Label1Place);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CombList = NewCombList(this);
    BtnOK = NewDialogButton(this, "BtnOK", tr(BtnOKCaption), BtnOKPlace);
    BtnCancel = NewDialogButton(this, "BtnCancel", tr(BtnCancelCaption), BtnCancelPlace);
    BtnReset = NewDialogButton(this, "BtnReset", tr(BtnResetCaption), BtnResetPlace);

    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnReset, &QPushButton::clicked, this, &TCombForm::BtnResetClick);
}

void TCombForm::ClearTypes() {
    CombList->clear();
}

void TCombForm::AppendType(const QString& name) {
    auto* item = new QTreeWidgetItem(CombList, {name});
    item->setCheckState(NameColumn, Qt::Unchecked);
}

QList<int> TCombForm::CheckedTypes() const {
    QList<int> checked;
    for (int item = 0; item < CombList->topLevelItemCount(); ++item)
        if (CombList->topLevelItem(item)->checkState(NameColumn) == Qt::Checked)
            checked.append(item);
    return checked;
}

// Centred on the screen at the first opening; later openings keep the place the user left it at.
// The move also tells QDialog that the place is chosen, so it no longer centres it on the parent.
void TCombForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    CentreOnScreen(*this);
}

// Escape is taken and dropped, where QDialog would reject; the close box still rejects, through
// closeEvent. Enter reaches the dialog when the focused control leaves it unused.
void TCombForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel) || PressFocusedButton(*this, *event))
        return;
    QDialog::keyPressEvent(event);
}

void TCombForm::BtnResetClick() {
    for (int item = 0; item < CombList->topLevelItemCount(); ++item)
        CombList->topLevelItem(item)->setCheckState(NameColumn, Qt::Unchecked);
}
