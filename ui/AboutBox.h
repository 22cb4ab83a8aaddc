// SPDX-License-Identifier: MIT
#pragma once
// "О программе": the program's name, version and licence, the Qt it runs on, and the address of the
// about panel as a link of its own, which Tab reaches and a screen reader names. A dialog of
// labels, where a message box would have its text read twice, as the box's and the label's.

#include <QDialog>
#include <QString>

class TClickLabel;

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // What the box says above its link, in the user's language, as rich text.
    static QString Text();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ToneLink();

    TClickLabel* link_ = nullptr;
};
