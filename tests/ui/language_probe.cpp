// SPDX-License-Identifier: MIT
// Starts as the program does, up to its language and main window, and prints the caption of
// "Выход", for the language tests to see which language the system and the command line chose.

#include "CommandLine.h"
#include "Unit1.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    QApplication application(argc, argv);
    InstallTranslations(application, commandLine.language.value_or(SystemLanguage()));
    const TMainForm mainForm;
    std::puts(mainForm.findChild<QPushButton*>("BtnExit")->text().toUtf8().constData());
    return EXIT_SUCCESS;
}
