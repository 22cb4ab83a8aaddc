// SPDX-License-Identifier: MIT
#pragma once
// The main window's "Справка" menu, the last of its menu bar: "Как читать результат" (F1) and
// "О программе". Each window is built on its first opening and kept, so that opening it again
// brings the same window back to the front.

#include <QObject>
#include <QPointer>

class QMainWindow;
class QWidget;
class TAboutBox;
class TResultHelp;

class THelpMenu : public QObject {
    Q_OBJECT

public:
    // Appends the menu to the window's menu bar.
    explicit THelpMenu(QMainWindow& window);

private:
    void ShowResultHelp();
    void ShowAbout();
    static void Bring(QWidget& shown);

    QMainWindow& window_;
    QPointer<TResultHelp> resultHelp_;
    QPointer<TAboutBox> about_;
};
