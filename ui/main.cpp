// SPDX-License-Identifier: MIT
// Tarvel's start-up: the application, its title and icon, the main window, the combination dialog
// it needs from its first showing on, the message loop.

#include "AboutInfo.h"
#include "Comb.h"
#include "DocumentCommands.h"
#include "StartArgument.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(about::ProgramTitle);
    QApplication::setWindowIcon(QIcon(about::IconResource));
    // A bad argument is reported, and no window opens.
    const std::optional<TStart> start = ReadStartOrReport(QCoreApplication::arguments().mid(1));
    if (!start)
        return 2;

    // Declared in this order, the dialog is destroyed first on the way out, then the main window.
    // Its parent keeps it above the main window and off the task bar.
    TMainForm mainForm;
    TCombForm combForm(&mainForm);
    mainForm.SetCombForm(&combForm);
    mainForm.DocumentCommands().Start(*start);
    mainForm.show();
    return QApplication::exec();
}
