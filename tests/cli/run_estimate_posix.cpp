// SPDX-License-Identifier: MIT
// tarvel-estimate started with posix_spawn, its streams opened by the spawn itself.
#include "run_estimate.h"

#include <spawn.h>
#include <sys/wait.h>

#include <memory>

namespace estimate_command {

// Holds only the child's pid, filled in by posix_spawn and read by Wait.
struct Process {
    pid_t pid = -1;
};

const char* const NullDevice = "/dev/null";

// Always offers /dev/full, without checking that the device exists.
std::optional<std::string> FullDevice() {
    return "/dev/full";
}

// Linux takes an argument of up to 128 KiB, more than any test passes.
std::optional<std::string> CannotPass(const std::vector<std::string>&) {
    return std::nullopt;
}

std::optional<std::string> AppendsMayOverlap() {
    return std::nullopt;
}

// argv needs mutable char pointers, so the program path and the arguments are copied into strings
// that outlive the posix_spawn call; the list ends with the null pointer that exec requires.
ProcessId Start(const std::vector<std::string>& arguments, const Streams& streams) {
    std::vector<char*> argv;
    std::string program = TARVEL_ESTIMATE_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child opens its own streams before the program runs: 0 reads the scratch input, 1 is
    // truncated, and 2 takes streams.errFlags, so a caller can ask for O_APPEND.
    posix_spawn_file_actions_addopen(&actions, 0, streams.in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, streams.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, streams.err.c_str(), streams.errFlags, 0600);
    auto process = std::make_unique<Process>();
    // environ hands the test's environment to the child; a failed spawn is recorded as a test
    // failure, but the Process is still returned.
    EXPECT_EQ(posix_spawn(&process->pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return process.release();
}

int Wait(ProcessId process) {
    const std::unique_ptr<Process> owned(process);
    int status = 0;
    // The exit code is only meaningful if the child exited normally; after a signal the test fails
    // and WEXITSTATUS is returned anyway.
    EXPECT_EQ(::waitpid(owned->pid, &status, 0), owned->pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by a signal";
    return WEXITSTATUS(status);
}

} // namespace estimate_command
