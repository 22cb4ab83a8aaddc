// SPDX-License-Identifier: MIT
#pragma once
// tarvel-estimate run as a script runs it: arguments and standard input in, its standard output,
// standard error and exit status out.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace estimate_command {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A scratch directory of the test's own, removed with it.
class Scratch {
public:
    Scratch()
        : dir_(std::filesystem::temp_directory_path() /
               ("tarvel-estimate-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~Scratch() { std::filesystem::remove_all(dir_); }
    std::filesystem::path operator/(const char* name) const { return dir_ / name; }
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Where the command's three standard streams come from and go to.
struct Streams {
    std::string in;
    std::string out;
    std::string err;
    int errFlags = O_WRONLY | O_CREAT | O_TRUNC;
};

// The process started, and how it is waited for: run_estimate_posix.cpp, run_estimate_windows.cpp.
struct Process;
using ProcessId = Process*;

// Starts the command with `arguments` (no shell between) on `streams`; returns its process.
ProcessId Start(const std::vector<std::string>& arguments, const Streams& streams);

// Waits for the process to end and returns its exit status.
int Wait(ProcessId process);

// The device that reads as empty and takes every write.
extern const char* const NullDevice;

// A device whose every write fails as on a full disk, where the system has one.
std::optional<std::string> FullDevice();

// Why the system cannot start the command with `arguments`, if it cannot.
std::optional<std::string> CannotPass(const std::vector<std::string>& arguments);

// Why two processes appending to one file may overlap their writes here, if they may.
std::optional<std::string> AppendsMayOverlap();

// Runs the command with `arguments` and `input` on standard input.
inline Outcome RunEstimate(const std::vector<std::string>& arguments,
                           const std::string& input = "") {
    const Scratch scratch;
    std::ofstream(scratch / "in", std::ios::binary) << input;
    const Streams streams{(scratch / "in").string(), (scratch / "out").string(),
                          (scratch / "err").string()};
    const int status = Wait(Start(arguments, streams));
    return {status, ReadFile(streams.out), ReadFile(streams.err)};
}

} // namespace estimate_command
