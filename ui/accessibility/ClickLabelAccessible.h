// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a click label: a link named by its text, with a press action
// that clicks it.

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
