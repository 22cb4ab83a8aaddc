// SPDX-License-Identifier: MIT
#pragma once
// What `tarvel` reads from its command line. It is read before the window needs a display, so
// --help, --version and a usage error answer at once, also on a machine without one; Qt's own
// options (-platform, -style, -reverse, ...) are let through to QApplication.

#include "Language.h"
#include "StartArgument.h"

#include <QStringList>

#include <optional>

// The start the command line asks for. Options and arguments that change the start add a field.
struct CommandLine {
    // Set when the program ends at once, everything said: help or version shown (0), the output
    // lost (1), a usage error reported (2).
    std::optional<int> exitStatus;
    // The window's language as --language names it; otherwise the system's is taken.
    std::optional<Language> language;
    // The ratings file or rating text to start with.
    TStart start;
    // With --compare: the files to show side by side, beside an empty main window.
    std::optional<QStringList> compareFiles;
};

// Reads the arguments as QApplication would get them; they stay untouched for it. Writes the help,
// the version or a usage error itself.
CommandLine ReadCommandLine(int& argc, char** argv);
