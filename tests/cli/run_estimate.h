// SPDX-License-Identifier: MIT
#pragma once
// tarvel-estimate run as a script runs it: arguments and standard input in, its standard output,
// standard error and exit status out.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// Starts the command with `arguments` (no shell between) on `streams`; returns its process id.
inline pid_t Start(const std::vector<std::string>& arguments, const Streams& streams) {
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
    posix_spawn_file_actions_addopen(&actions, 0, streams.in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, streams.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, streams.err.c_str(), streams.errFlags, 0600);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

inline int Wait(pid_t pid) {
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by a signal";
    return WEXITSTATUS(status);
}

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
