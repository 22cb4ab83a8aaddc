// SPDX-License-Identifier: MIT
#pragma once
// "О программе": the program's name, version and licence, the Qt it runs on, and the address of the
// about panel as a link, which the keyboard reaches too.

#include <QMessageBox>
#include <QString>

class TAboutBox : public QMessageBox {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // What the box says, in the user's language, as rich text.
    static QString Text();
};
