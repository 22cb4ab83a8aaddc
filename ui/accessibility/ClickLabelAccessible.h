// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a click label: a link named by its text, with a press action
// that clicks it.

#include <QAccessibleWidget>

class TClickLabel;

class TClickLabelAccessible : public QAccessibleWidget {
public:
    explicit TClickLabelAccessible(TClickLabel* label);

    QString text(QAccessible::Text textType) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TClickLabel* Label() const;
};
