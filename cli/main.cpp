// SPDX-License-Identifier: MIT
// tarvel-estimate: the type estimate of rating texts, for scripts and for checking results without
// the desktop window.

#include "estimation.h"
#include "line_reader.h"
#include "tarvel_version.h"

#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using tarvel::cli::Estimation;
using tarvel::cli::LineReader;
using tarvel::cli::SayError;

enum ExitStatus { AllEstimated = 0, RejectedOrFailed = 1, UsageError = 2 };

constexpr std::string_view Usage =
    "Usage: tarvel-estimate [OPTION]... [--] [TEXT]...\n"
    "Estimates the personality type of each rating text: fifteen ratings from -4 to 4 separated\n"
    "by \"|\", one per trait, e.g. 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.\n"
    "With no TEXT, reads one rating text per line from standard input; blank lines are skipped,\n"
    "as are a CR at the end of a line and a UTF-8 byte-order mark at the start of the input.\n"
    "A text longer than 65536 bytes is rejected.\n"
    "For each text prints the listed types, most probable first, as <type>TAB<percent>%, then the\n"
    "number of influencing bases and an empty line.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "  --             end the options; a TEXT may also begin with a minus sign without it\n"
    "\n"
    "Exit status: 0 if every text was estimated, 1 if a text was rejected or reading or writing\n"
    "failed, 2 if the command line was wrong.\n";

bool IsRatingTextLike(const char* argument) {
    return argument[0] == '-' && argument[1] >= '0' && argument[1] <= '9';
}

bool outputLost = false;

// Lost output is said once: a result nobody received is no success.
int WriteFailed() {
    if (outputLost) {
        return RejectedOrFailed;
    }
    outputLost = true;
    SayError(std::string("write error: ") + std::strerror(errno));
    return RejectedOrFailed;
}

int Print(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                   std::fflush(stdout) == 0
               ? AllEstimated
               : WriteFailed();
}

std::string OverTheLimit() {
    return tarvel::EnglishRatingError({.kind = tarvel::RatingErrorKind::LineTooLong});
}

int EstimateArguments(Estimation& estimation, int first, int argc, char** argv) {
    for (int index = first; index < argc; ++index) {
        const std::string_view text = tarvel::cli::WithoutCarriageReturn(argv[index]);
        const long number = index - first + 1;
        const bool written = text.size() > tarvel::MaxRatingLineLength
                                 ? estimation.Reject("argument", number, OverTheLimit())
                                 : estimation.Run(text, "argument", number);
        if (!written) {
            return WriteFailed();
        }
    }
    return estimation.Flush() ? AllEstimated : WriteFailed();
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == line.npos;
}

int EstimateInput(Estimation& estimation) {
    LineReader reader([](char* buffer, std::size_t capacity) {
        return static_cast<std::ptrdiff_t>(::read(STDIN_FILENO, buffer, capacity));
    });
    for (long number = 1;; ++number) {
        const LineReader::Result next = reader.Next();
        bool written = true;
        switch (next.status) {
        case LineReader::Status::Line:
            written = IsBlank(next.line) || estimation.Run(next.line, "line", number);
            break;
        case LineReader::Status::TooLong:
            written = estimation.Reject("line", number, OverTheLimit());
            break;
        case LineReader::Status::End:
            return estimation.Flush() ? AllEstimated : WriteFailed();
        case LineReader::Status::ReadError:
            if (!estimation.Flush()) {
                return WriteFailed();
            }
            SayError(std::string("read error: ") + std::strerror(reader.Error()));
            return RejectedOrFailed;
        }
        if (!written) {
            return WriteFailed();
        }
    }
}

// Where the TEXTs begin, or the exit status when the options alone finished the run.
struct Options {
    int firstText = 1;
    std::optional<int> exitStatus;
};

// The options end at "--", at the first TEXT ("+" in the option string) and at an argument that
// is a minus sign and a digit, which getopt would take for a cluster of unknown short options.
Options ParseOptions(int argc, char** argv) {
    static const option longOptions[] = {
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    opterr = 0;
    while (optind < argc && !IsRatingTextLike(argv[optind])) {
        const int current = optind;
        switch (getopt_long(argc, argv, "+hV", longOptions, nullptr)) {
        case -1:
            return {optind, std::nullopt};
        case 'h':
            return {optind, Print(Usage)};
        case 'V':
            return {optind,
                    Print(std::string("tarvel-estimate (tarvel) ") + tarvel::Version + '\n')};
        default: {
            const std::string option = std::string_view(argv[current]).starts_with("--")
                                           ? std::string(argv[current])
                                           : std::string{'-', static_cast<char>(optopt)};
            SayError("unknown option '" + option + "'\nTry 'tarvel-estimate --help'");
            return {optind, UsageError};
        }
        }
    }
    return {optind, std::nullopt};
}

} // namespace

int main(int argc, char** argv) {
    // Each block of reports goes out in one write.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Options options = ParseOptions(argc, argv);
    int status = AllEstimated;
    if (options.exitStatus) {
        status = *options.exitStatus;
    } else {
        Estimation estimation;
        status = options.firstText < argc
                     ? EstimateArguments(estimation, options.firstText, argc, argv)
                     : EstimateInput(estimation);
        if (status == AllEstimated && estimation.Rejected()) {
            status = RejectedOrFailed;
        }
    }
    if (std::fclose(stdout) != 0) {
        status = WriteFailed();
    }
    return status;
}
