// SPDX-License-Identifier: MIT
// Tarvel's start-up: who the program is, its command line, the application with its fonts read
// alongside, its memory mapped ahead, the main window and its icon, the message loop.

#include "CommandLine.h"
#include "DocumentCommands.h"
#include "FontWarmUp.h"
#include "StartupMemory.h"
#include "Unit1.h"
#include "tarvel_version.h"

#include <QAccessible>
#include <QApplication>

namespace {

// About what the window takes from the heap up to its first frame.
constexpr std::size_t StartupHeapBytes = 1536 * 1024;

} // namespace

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

    TFontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.ApplicationReady();
    InstallTranslations(application, commandLine.language.value_or(SystemLanguage()));
    // The first question whether a screen reader listens connects to the accessibility bus and
    // waits on the session bus; the fonts are read meanwhile.
    QAccessible::isActive();
    // After the fork with which the bridge looks for a session bus where none runs.
    ReserveMappedHeap(StartupHeapBytes);
    fonts.WaitForDatabase();
    TMainForm mainForm;
    // The dialogs and message boxes show the main window's icon too.
    QApplication::setWindowIcon(mainForm.windowIcon());
    mainForm.DocumentCommands().Start(commandLine.start);
    mainForm.show();
    MapBackingStoreMemory(mainForm); // while the display maps the window
    fonts.Wait();
    return QApplication::exec();
}
