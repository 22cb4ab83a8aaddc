// SPDX-License-Identifier: MIT
// Tarvel's start-up: the application, its title and icon, the main window, the combination dialog
// it needs from its first showing on, the message loop.

#include "AboutInfo.h"
#include "Comb.h"
#include "ProgramIcon.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(about::ProgramTitle);
    QApplication::setWindowIcon(ProgramIcon());

    // Declared in this order, the dialog is destroyed first on the way out, then the main window.
    // Its parent keeps it above the main window and off the task bar.
    TMainForm mainForm;
    TCombForm combForm(&mainForm);
    mainForm.SetCombForm(&combForm);
    mainForm.show();
    return QApplication::exec();
}
