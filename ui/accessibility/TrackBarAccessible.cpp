// SPDX-License-Identifier: MIT
#include "TrackBarAccessible.h"

#include "TrackBar.h"

TTrackBarAccessible::TTrackBarAccessible(TTrackBar* bar)
    : QAccessibleWidget(bar, QAccessible::Slider) {}

// Asked for the value interface, the object hands out its own value side, which reaches
// currentValue() and the rest. Any other type is answered as a plain widget.
void* TTrackBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TTrackBarAccessible::text(QAccessible::Text textType) const {
    // Only the Value text is replaced, with the bar's words; the name and the other texts come
    // from the widget as usual.
    if (textType == QAccessible::Value)
        return Bar()->SpokenValue();
    return QAccessibleWidget::text(textType);
}

QVariant TTrackBarAccessible::currentValue() const {
    // The numeric value stays a bare integer; the words reach the reader through text(Value).
    return Bar()->value();
}

// The bar clamps the value and raises Changed() only if it moves, as for any other caller.
void TTrackBarAccessible::setCurrentValue(const QVariant& value) {
    Bar()->setValue(value.toInt());
}

QVariant TTrackBarAccessible::maximumValue() const {
    return Bar()->maximum();
}

QVariant TTrackBarAccessible::minimumValue() const {
    return Bar()->minimum();
}

QVariant TTrackBarAccessible::minimumStepSize() const {
    return Bar()->singleStep();
}

// The cast holds because the constructor only ever wraps a TTrackBar.
TTrackBar* TTrackBarAccessible::Bar() const {
    return static_cast<TTrackBar*>(widget());
}
