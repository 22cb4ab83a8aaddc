// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt presents a label as static text without a press action: a click label reaches
// a screen reader as a link named by its text, with a press action that clicks it.

#include "PressableAccessible.h"

class TClickLabel;

class TClickLabelAccessible : public TPressableAccessible {
public:
    explicit TClickLabelAccessible(TClickLabel* label);

protected:
    QString Caption() const override;
    void Press() override;

private:
    TClickLabel* Label() const;
};
