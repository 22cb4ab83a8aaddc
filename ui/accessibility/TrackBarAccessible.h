// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt's slider interface reads the value as a bare number, without the pole's words.
// What a screen reader learns of a track bar: a slider named after its two poles, whose value it
// reads in words (the leaning pole and the rating) and whose position it may set.

#include <QAccessibleWidget>

class TTrackBar;

class TTrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TTrackBarAccessible(TTrackBar* bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text textType) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TTrackBar* Bar() const;
};
