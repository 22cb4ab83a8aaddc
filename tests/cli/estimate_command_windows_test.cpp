// SPDX-License-Identifier: MIT
// The failing streams of Windows: a pipe whose reader has gone and an input opened for writing
// only. The message names the failure in the C runtime's own words, which the test takes from the
// same failure in its own process.

#include "run_estimate_windows.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

using namespace estimate_command;

const std::string Zeros = "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0";

// The message the C runtime gives when an operation on `handle` fails.
template <typename Operation> std::string RuntimeWordsFor(HANDLE handle, Operation operation) {
    const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    errno = 0;
    char byte = 'x';
    EXPECT_LT(operation(descriptor, &byte), 0);
    const std::string words = std::strerror(errno);
    ::_close(descriptor);
    return words;
}

HANDLE InheritedFile(const std::filesystem::path& path, DWORD access) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(path.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         &inherited, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A pipe with its reading end closed: what a pager that quit leaves behind.
HANDLE PipeWithoutReader() {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    EXPECT_TRUE(::CreatePipe(&reader, &writer, &inherited, 0));
    ::CloseHandle(reader);
    return writer;
}

TEST(EstimateCommandOnWindows, ReportsAPipeClosed) {
    const std::string words = RuntimeWordsFor(PipeWithoutReader(), [](int descriptor, char* byte) {
        return ::_write(descriptor, byte, 1);
    });
    for (const char* format : {"--format=text", "--format=tsv", "--format=json"}) {
        const Scratch scratch;
        HANDLE in = InheritedFile(NullDevice, GENERIC_READ);
        HANDLE out = PipeWithoutReader();
        HANDLE err = InheritedFile(scratch / "err", GENERIC_WRITE);
        const ProcessId process = StartWith({format, Zeros}, in, out, err);
        for (HANDLE handle : {in, out, err}) {
            ::CloseHandle(handle);
        }
        EXPECT_EQ(Wait(process), 1) << format;
        EXPECT_EQ(ReadFile(scratch / "err"), "tarvel-estimate: write error: " + words + "\n")
            << format;
    }
}

TEST(EstimateCommandOnWindows, ReportsAnInputThatCannotBeRead) {
    const Scratch scratch;
    const std::string words =
        RuntimeWordsFor(InheritedFile(scratch / "probe", GENERIC_WRITE),
                        [](int descriptor, char* byte) { return ::_read(descriptor, byte, 1); });
    HANDLE in = InheritedFile(scratch / "in", GENERIC_WRITE);
    HANDLE out = InheritedFile(scratch / "out", GENERIC_WRITE);
    HANDLE err = InheritedFile(scratch / "err", GENERIC_WRITE);
    const ProcessId process = StartWith({}, in, out, err);
    for (HANDLE handle : {in, out, err}) {
        ::CloseHandle(handle);
    }
    EXPECT_EQ(Wait(process), 1);
    EXPECT_EQ(ReadFile(scratch / "err"), "tarvel-estimate: read error: " + words + "\n");
}

} // namespace
