// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a panel: a panel whose caption says something reads as that text
// (the basis counter), as Qt's label does; one with a blank caption is a plain container of its
// controls.

#include <QAccessibleWidget>

class TPanel;

class TPanelAccessible : public QAccessibleWidget {
public:
    explicit TPanelAccessible(TPanel* panel);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text textType) const override;

private:
    QString SpokenCaption() const;
};
