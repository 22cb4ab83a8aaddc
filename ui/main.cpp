// SPDX-License-Identifier: MIT
// Tarvel's start-up: who the program is, its command line, the application, its icon, the main
// window, the combination dialog it needs from its first showing on, the message loop.

#include "AboutInfo.h"
#include "Comb.h"
#include "CommandLine.h"
#include "DocumentCommands.h"
#include "ProgramIcon.h"
#include "Unit1.h"
#include "tarvel_version.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The ASCII name is the one of the binary, of --version and of the window class the desktop
    // matches.
    QApplication::setApplicationName(tarvel::ApplicationName);
    QApplication::setApplicationVersion(tarvel::Version);
    QApplication::setDesktopFileName(tarvel::ApplicationId);

    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }

    QApplication application(argc, argv);
    QApplication::setWindowIcon(ProgramIcon());
    InstallTranslations(application, commandLine.language.value_or(SystemLanguage()));

    // Declared in this order, the dialog is destroyed first on the way out, then the main window.
    // Its parent keeps it above the main window and off the task bar.
    TMainForm mainForm;
    TCombForm combForm(&mainForm);
    mainForm.SetCombForm(&combForm);
    mainForm.DocumentCommands().Start(commandLine.start);
    mainForm.show();
    return QApplication::exec();
}
