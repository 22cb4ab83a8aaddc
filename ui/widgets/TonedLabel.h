// SPDX-License-Identifier: MIT
#pragma once
// A label whose text takes a colour derived from its palette, such as a grey between the window
// text and the window. The colour follows every change of the palette, inherited or set, also a
// desktop switching between light and dark while the program runs.

#include <QColor>
#include <QLabel>
#include <QPalette>

class TTonedLabel : public QLabel {
    Q_OBJECT

public:
    using Toner = QColor (*)(const QPalette&);

    TTonedLabel(const QString& text, Toner toner, QWidget* parent = nullptr);

    QColor Tone() const { return tone_; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Toner toner_;
    QColor tone_;
};
