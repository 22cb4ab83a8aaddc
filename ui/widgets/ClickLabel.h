// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt's link in a label is silent to a screen reader when Tab reaches it, and Space
// does not open it. A label that reports a click: a left-button press and release over it, or
// Enter or Space while it has the keyboard focus, which Tab gives it and a focus frame shows. A
// screen reader meets it as a link it can press. Its text is drawn as a plain label draws it, for
// one that takes the focus Qt draws through a rich-text document, placed half a pixel otherwise at
// a device pixel ratio of 2.

#include <QLabel>

class TClickLabel : public QLabel {
    Q_OBJECT

public:
    explicit TClickLabel(const QString& text, QWidget* parent = nullptr);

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
