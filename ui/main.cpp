// SPDX-License-Identifier: MIT
// Tarvel's start-up: who the program is, its command line, the application, the main window and
// its icon, the message loop.

#include "CommandLine.h"
#include "DocumentCommands.h"
#include "Unit1.h"
#include "standard_streams.h"
#include "tarvel_version.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tarvel::platform::UseStandardStreamsAsBytes();
    // The ASCII name is the one of the binary, of --version and of the window class the desktop
    // matches.
    QApplication::setApplicationName(tarvel::ApplicationName);
    QApplication::setApplicationVersion(tarvel::Version);
    QApplication::setDesktopFileName(tarvel::ApplicationId);

    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    tarvel::platform::LetGoOfParentConsole();

    QApplication application(argc, argv);
    InstallTranslations(application, commandLine.language.value_or(SystemLanguage()));
    TMainForm mainForm;
    // The dialogs and message boxes show the main window's icon too.
    QApplication::setWindowIcon(mainForm.windowIcon());
    // Shown first, so that a message about the start file stands over the window.
    mainForm.show();
    mainForm.DocumentCommands().Start(commandLine.start);
    if (commandLine.compareFiles)
        mainForm.CompareFiles(*commandLine.compareFiles);
    return QApplication::exec();
}
