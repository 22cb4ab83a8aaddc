// SPDX-License-Identifier: MIT
#pragma once
// Kept for what TCheckListAccessible says Qt lacks: one item of a list with check marks as a check
// box named by its text, ticked or not, whose default (and only) action, "Toggle", ticks or
// unticks it.

#include <QAccessible>
#include <QPointer>

class QListWidget;
class QListWidgetItem;

class TCheckItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TCheckItemAccessible(QListWidget* list, int row);

    void* interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text textType) const override;
    void setText(QAccessible::Text textType, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QListWidgetItem* Item() const;

    QPointer<QListWidget> list_;
    int row_;
};
