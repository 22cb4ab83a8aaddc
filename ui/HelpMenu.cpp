// SPDX-License-Identifier: MIT
#include "HelpMenu.h"

#include "AboutBox.h"
#include "ResultHelp.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// The window is the parent of this object, so the menu's handlers live exactly as long as the
// window does.
THelpMenu::THelpMenu(QMainWindow& window) : QObject(&window), window_(window) {
    QMenu* menu = window.menuBar()->addMenu(tr("&Справка"));
    menu->setObjectName("HelpMenu");
    QAction* resultHelp = menu->addAction(tr("&Как читать результат"));
    resultHelp->setObjectName("ResultHelpAction");
    resultHelp->setShortcut(QKeySequence::HelpContents);
    connect(resultHelp, &QAction::triggered, this, &THelpMenu::ShowResultHelp);
    QAction* about = menu->addAction(tr("&О программе"));
    about->setObjectName("AboutAction");
    // AboutRole lets the platform move the item into its own application menu, as macOS does.
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &THelpMenu::ShowAbout);
}

// Neither window is modal: the user may read while rating.
void THelpMenu::ShowResultHelp() {
    // QPointer turns null once the window is destroyed, so the next call builds a fresh one
    // instead of using a dangling pointer.
    if (!resultHelp_)
        resultHelp_ = new TResultHelp(&window_);
    Bring(*resultHelp_);
}

void THelpMenu::ShowAbout() {
    if (!about_) {
        about_ = new TAboutBox(&window_);
        about_->setModal(false);
    }
    Bring(*about_);
}

// show() covers a hidden or closed window, raise() lifts it above the others, and activateWindow()
// gives it the keyboard focus.
void THelpMenu::Bring(QWidget& shown) {
    shown.show();
    shown.raise();
    shown.activateWindow();
}
