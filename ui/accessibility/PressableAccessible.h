// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt gives a label no press action and a menu button's press waits for its menu (see
// ClickLabel.h, MenuButton.h). What a screen reader learns of a control that it can press: its
// caption as its name, unless it is given an accessible name, and a first action, the press, that
// does what a click does.

#include <QAccessibleWidget>

class TPressableAccessible : public QAccessibleWidget {
public:
    TPressableAccessible(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text textType) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

protected:
    virtual QString Caption() const = 0;
    virtual void Press() = 0;
};
