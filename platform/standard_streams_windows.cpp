// SPDX-License-Identifier: MIT
// Windows translates LF to CR LF on the C runtime's streams, shows a console's output in its own
// code page, and starts a windowed program without a console and, even from one, without
// standard streams. So: a windowed program started from a console takes that console, and
// writes to it what is not redirected; the streams go into binary mode, so the bytes are those of
// Linux; and a console shows UTF-8 while the program runs, then gets its code page back.
#include "standard_streams.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace tarvel::platform {
namespace {

bool HasHandle(DWORD stream) {
    const HANDLE handle = ::GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool borrowedConsole = false;

// Also where the streams were given: those tarvel.com passes on are its console's, and a
// console's handles are only sure to serve, and its code page to switch, for a process attached
// to it. A console program has its console already, and attaches to no other.
void WriteToTheParentsConsole() {
    const bool out = HasHandle(STD_OUTPUT_HANDLE);
    const bool err = HasHandle(STD_ERROR_HANDLE);
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    borrowedConsole = true;
    if (!out) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!err) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

UINT consoleCodePage = 0;

void RestoreConsoleCodePage() {
    ::SetConsoleOutputCP(consoleCodePage);
}

void ShowUtf8OnAConsole() {
    for (const DWORD stream : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        if (::GetFileType(::GetStdHandle(stream)) == FILE_TYPE_CHAR) {
            consoleCodePage = ::GetConsoleOutputCP();
            if (consoleCodePage != 0 && consoleCodePage != CP_UTF8 &&
                ::SetConsoleOutputCP(CP_UTF8)) {
                std::atexit(RestoreConsoleCodePage);
            }
            return;
        }
    }
}

} // namespace

void UseStandardStreamsAsBytes() {
    WriteToTheParentsConsole();
    for (std::FILE* stream : {stdin, stdout, stderr}) {
        ::_setmode(::_fileno(stream), _O_BINARY);
    }
    ShowUtf8OnAConsole();
}

void LetGoOfParentConsole() {
    if (borrowedConsole) {
        std::fflush(stdout);
        std::fflush(stderr);
        RestoreConsoleCodePage();
        ::FreeConsole();
        borrowedConsole = false;
    }
}

} // namespace tarvel::platform
