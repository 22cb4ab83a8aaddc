// SPDX-License-Identifier: MIT
#pragma once
// A label that reports a click: a left-button press and release over it, or Enter or Space while
// it has the keyboard focus, which Tab gives it and a focus frame shows. A screen reader meets it
// as a link it can press. Its text takes the tone its palette gives through the toner.

#include "TonedLabel.h"

class TClickLabel : public TTonedLabel {
    Q_OBJECT

public:
    TClickLabel(const QString& text, Toner toner, QWidget* parent = nullptr);

    // Reports a click, as a mouse click on the label, Enter, Space or an assistive tool's press do.
    void Click();

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
