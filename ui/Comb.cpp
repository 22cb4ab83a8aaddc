// SPDX-License-Identifier: MIT
#include "Comb.h"

#include "AccessibleFactory.h"
#include "CentreOnScreen.h"
#include "CheckListAccessible.h"
#include "CombFormDesign.h"
#include "DesignFont.h"
#include "FocusedButton.h"
#include "Placed.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

using namespace CombFormDesign;

namespace {

QListWidget* NewCombList(QWidget* parent) {
    InstallAccessibleFactory<QListWidget, TCheckListAccessible>();
    QListWidget* list = Placed(new QListWidget(parent), "CombList", CombListPlace);
    list->setUniformItemSizes(true);
    list->setAccessibleName(TCombForm::tr(CombListName));
    QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem* item) {
        TCheckListAccessible::ReportMarkOf(*list, list->row(item));
    });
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
    CombList->installEventFilter(this);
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
    auto* item = new QListWidgetItem(name, CombList);
    item->setCheckState(Qt::Unchecked);
}

QList<int> TCombForm::CheckedTypes() const {
    QList<int> checked;
    for (int row = 0; row < CombList->count(); ++row)
        if (CombList->item(row)->checkState() == Qt::Checked)
            checked.append(row);
    return checked;
}

// The list that gets the focus says where it stands: the first row becomes current when none is,
// so Down then reaches the second, and the current row is announced once the list's own focus
// has been, which a screen reader would otherwise speak over it.
bool TCombForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CombList && event->type() == QEvent::FocusIn && CombList->count() > 0) {
        if (!CombList->currentItem())
            CombList->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        QTimer::singleShot(0, CombList, [this] { AnnounceCurrentType(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TCombForm::AnnounceCurrentType() {
    if (!QAccessible::isActive() || !CombList->hasFocus() || !CombList->currentItem())
        return;
    QAccessibleEvent focus(CombList, QAccessible::Focus);
    focus.setChild(CombList->currentRow());
    QAccessible::updateAccessibility(&focus);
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
    for (int row = 0; row < CombList->count(); ++row)
        CombList->item(row)->setCheckState(Qt::Unchecked);
}
