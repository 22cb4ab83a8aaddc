// SPDX-License-Identifier: MIT
// tarvel.com, the window's program for a console. A shell waits for a console program but not
// for a windowed one, so `tarvel.exe --help` prints after the prompt has come back. Typed without
// its extension, `tarvel` finds this program first, since PATHEXT puts .COM before .EXE: it runs
// tarvel.exe beside it on the same command line and standard streams, waits for it and ends with
// its exit status, so the shell's prompt comes back after the program's output, as after any
// console program.
#include <windows.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// The full path of this program, however long.
std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The windowed program: this one's path with .exe for .com.
std::wstring WindowedProgram() {
    std::wstring path = OwnPath();
    const std::size_t extension = path.find_last_of(L'.');
    if (extension == std::wstring::npos || extension < path.find_last_of(L'\\'))
        return {};
    return path.replace(extension, std::wstring::npos, L".exe");
}

// The system's words for why `program` did not start, as Windows' own tools report it.
void ReportStartFailure(const std::wstring& program) {
    const DWORD error = ::GetLastError();
    wchar_t* words = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                         FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::fwprintf(stderr, L"%ls: %ls", program.c_str(), words ? words : L"?\n");
    ::LocalFree(words);
}

} // namespace

int main() {
    const std::wstring program = WindowedProgram();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    // The streams pass to the windowed program only where they may be inherited.
    for (const HANDLE stream : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        ::SetHandleInformation(stream, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    // CreateProcessW may write into the command line it is given.
    std::wstring commandLine = ::GetCommandLineW();
    PROCESS_INFORMATION started{};
    if (program.empty() || !::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                                             TRUE, 0, nullptr, nullptr, &startup, &started)) {
        ReportStartFailure(program);
        return 1;
    }
    ::CloseHandle(started.hThread);
    ::WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(started.hProcess, &status);
    ::CloseHandle(started.hProcess);
    return int(status);
}
