// SPDX-License-Identifier: MIT
#pragma once
// Puts a designed control in its place: the name the tests and tools find it by, and its rectangle
// in the parent's client pixels.

#include <QPushButton>
#include <QRect>
#include <QString>

template <typename Control>
Control* Placed(Control* control, const char* name, const QRect& place) {
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

inline QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption,
                              const QRect& place) {
    return Placed(new QPushButton(caption, parent), name, place);
}
