// SPDX-License-Identifier: MIT
// tarvel-estimate started with CreateProcessW: its command line quoted as the C runtime splits it,
// its streams handed over as inherited handles.
#include "run_estimate_windows.h"

#include <windows.h>

#include <memory>

namespace estimate_command {

// Stays null when CreateProcessW fails, which Wait checks before waiting.
struct Process {
    HANDLE handle = nullptr;
};

const char* const NullDevice = "NUL";

namespace {

// The UTF-8 byte count is never below the number of UTF-16 units, so the buffer is large enough;
// it is then cut to what MultiByteToWideChar wrote, which is empty if the conversion fails.
std::wstring Wide(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                      wide.data(), static_cast<int>(wide.size())));
    return wide;
}

// Backslashes count only before a quote: there they are doubled, and the quote escaped.
std::wstring Quoted(const std::wstring& argument) {
    // An argument with no space, tab, newline, vertical tab or quote passes bare; an empty one is
    // quoted, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // For example, a\"b becomes "a\\\"b": one backslash before a quote becomes 2·1+1 = 3,
        // while backslashes before any other character stay as written.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted.push_back(c);
        backslashes = 0;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L'"';
}

// The handle is made inheritable so CreateProcessW can pass it to the child; a failed open is
// recorded, but INVALID_HANDLE_VALUE is still returned.
HANDLE Open(const std::string& path, DWORD access, DWORD creation) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE file = ::CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inherited, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    return file;
}

bool UnderWine() {
    // Detects wine through an export of its ntdll that Windows itself does not have.
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

} // namespace

// Windows has no full device; wine shows the Unix root as drive Z:, and with it /dev/full.
std::optional<std::string> FullDevice() {
    constexpr const char* WineFullDevice = "Z:\\dev\\full";
    if (!UnderWine()) {
        return std::nullopt;
    }
    // Opening the device for writing shows it exists before its path is offered.
    HANDLE device =
        ::CreateFileA(WineFullDevice, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    ::CloseHandle(device);
    return WineFullDevice;
}

std::optional<std::string> CannotPass(const std::vector<std::string>& arguments) {
    // Measures the command line exactly as StartWith builds it: the quoted program, then one space
    // and the quoted form of each argument; the 32767 limit counts the terminating null, hence >=.
    std::size_t length = Quoted(Wide(TARVEL_ESTIMATE_PATH)).size();
    for (const std::string& argument : arguments) {
        length += 1 + Quoted(Wide(argument)).size();
    }
    if (length >= 32767) {
        return "a Windows command line holds at most 32766 characters";
    }
    return std::nullopt;
}

// Windows appends each write whole to a file opened for appending only; wine seeks to the end and
// writes, so two processes may write over each other.
std::optional<std::string> AppendsMayOverlap() {
    if (UnderWine()) {
        return "wine appends by seeking to the end, then writing: not one step";
    }
    return std::nullopt;
}

ProcessId StartWith(const std::vector<std::string>& arguments, HANDLE in, HANDLE out, HANDLE err) {
    // CreateProcessW may write into the command-line buffer, so it gets data() of a non-const
    // string.
    std::wstring commandLine = Quoted(Wide(TARVEL_ESTIMATE_PATH));
    for (const std::string& argument : arguments) {
        commandLine += L' ' + Quoted(Wide(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION started{};
    auto process = std::make_unique<Process>();
    // Inheriting handles (TRUE) is what lets the child use the three standard handles; the thread
    // handle is closed at once, since only the process handle is waited on.
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &started)) {
        ::CloseHandle(started.hThread);
        process->handle = started.hProcess;
    } else {
        // On failure a Process with a null handle is still returned, and Wait turns it into -1.
        ADD_FAILURE() << "CreateProcessW failed: " << ::GetLastError();
    }
    return process.release();
}

ProcessId Start(const std::vector<std::string>& arguments, const Streams& streams) {
    // Only O_APPEND in errFlags is honoured: appending opens with FILE_APPEND_DATA and
    // OPEN_ALWAYS, keeping earlier contents, while otherwise the file is created anew.
    const bool append = (streams.errFlags & O_APPEND) != 0;
    HANDLE in = Open(streams.in, GENERIC_READ, OPEN_EXISTING);
    HANDLE out = Open(streams.out, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE err = Open(streams.err, append ? FILE_APPEND_DATA : GENERIC_WRITE,
                      append ? OPEN_ALWAYS : CREATE_ALWAYS);
    const ProcessId process = StartWith(arguments, in, out, err);
    // The child holds its own inherited copies of the handles, so the parent can close its handles
    // right after the start.
    for (HANDLE handle : {in, out, err}) {
        ::CloseHandle(handle);
    }
    return process;
}

int Wait(ProcessId process) {
    const std::unique_ptr<Process> owned(process);
    // A process that never started has no handle to wait on, so -1 is returned.
    if (owned->handle == nullptr) {
        return -1;
    }
    DWORD status = 0;
    EXPECT_EQ(::WaitForSingleObject(owned->handle, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(::GetExitCodeProcess(owned->handle, &status));
    ::CloseHandle(owned->handle);
    // The DWORD exit code is returned as an int.
    return static_cast<int>(status);
}

} // namespace estimate_command
