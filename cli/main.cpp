// SPDX-License-Identifier: MIT
// tarvel-estimate: the type estimate of rating texts, for scripts and for checking results without
// the desktop window.

#include "byte_order_mark.h"
#include "estimation.h"
#include "line_reader.h"
#include "rater_runs.h"
#include "standard_streams.h"
#include "table_listing.h"
#include "tarvel_version.h"
#include "utf8_arguments.h"

#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tarvel::InputPlace;
using tarvel::Language;
using tarvel::cli::Estimation;
using tarvel::cli::LineReader;
using tarvel::cli::OutputFormat;
using tarvel::cli::SayError;

// The values are the process's exit codes as the help's closing paragraph states them; main
// returns whichever one the run ends with.
enum ExitStatus { AllEstimated = 0, RejectedOrFailed = 1, UsageError = 2 };

// Printed by --help on standard output and followed by the table listing in the chosen language
// and then ExitStatuses, so it ends with an empty line.
constexpr std::string_view Usage =
    "Usage: tarvel-estimate [OPTION]... [--] [TEXT]...\n"
    "  or:  tarvel-estimate [OPTION]... --table FILE\n"
    "  or:  tarvel-estimate [OPTION]... --files FILE...\n"
    "  or:  tarvel-estimate [OPTION]... --compare FILE...\n"
    "Estimates the personality type of each rating text: fifteen ratings from -4 to 4 separated\n"
    "by \"|\", one per trait, e.g. 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.\n"
    "With no TEXT, reads one rating text per line from standard input; blank lines are skipped,\n"
    "as are a CR at the end of a line and a UTF-8 byte-order mark at the start of the input;\n"
    "a TEXT too may begin with one.\n"
    "A text longer than 65536 bytes is rejected.\n"
    "\n"
    "  --format=FORMAT    text (the default): for each text the listed types, most probable\n"
    "                     first, as <type>TAB<percent>%, then the number of influencing bases\n"
    "                     and an empty line;\n"
    "                     tsv: a header line, then a row for each text with the columns\n"
    "                     input, ratings, bases, error and one for each type's code;\n"
    "                     json: a JSON object on a line for each text (JSON Lines)\n"
    "  --language=LANG    the names of types and poles, the counter line of text and the\n"
    "                     comparison's phrases: ru (the default) or en; given, also the\n"
    "                     reasons for a rejected text, file or row, which are in English\n"
    "                     without it\n"
    "  --table FILE       estimates each row of a table of raters (CSV or TSV with a header\n"
    "                     row: a name column and fifteen rating columns, in trait order or\n"
    "                     headed by the traits' codes or pole names; empty cells are 0);\n"
    "                     text reports begin with the name, tsv and json give it as input\n"
    "  --files FILE...    estimates each ratings file (.tarvel), named by its path\n"
    "  --compare FILE...  compares the raters of tables and ratings files: for each trait the\n"
    "                     raters leaning left, right and not at all and their agreement\n"
    "                     (unanimous; a majority of at least 3 in 4; else split), how many\n"
    "                     lead with each type, and Krippendorff's ordinal alpha over the\n"
    "                     traits, 0 being no rating; tsv gives the traits, the types and the\n"
    "                     alpha as three tables, json one object with the keys raters,\n"
    "                     traits (code, ratings, left, right, unrated, agreement), leading\n"
    "                     (code, raters), alpha (a number or null) and paired\n"
    "  -h, --help         print this help and exit\n"
    "  -V, --version      print the version and exit\n"
    "  --                 end the options; a TEXT may also begin with a minus sign without it\n"
    "\n"
    "A rejected text is named on standard error; with tsv and json it also keeps its row or\n"
    "object, with the same message as its error. A file or a table's row that cannot be read\n"
    "is named likewise, by its path or by its row's number and name, and the others go on.\n"
    "\n";

// Begins with its own newline because it follows the table listing, which is printed between it
// and Usage.
constexpr std::string_view ExitStatuses =
    "\n"
    "Exit status: 0 if every text was estimated, 1 if a text, a file or a row was rejected or\n"
    "reading or writing failed, 2 if the command line was wrong.\n";

// Reading argument[1] is in bounds even for "-", whose second character is the terminating null
// and so no digit. "-4|0|1" is a text, while "-h" and "--" are not.
bool IsRatingTextLike(const char* argument) {
    return argument[0] == '-' && argument[1] >= '0' && argument[1] <= '9';
}

// Set by the first WriteFailed, so later failures, the final fclose included, add no second
// message.
bool outputLost = false;

// Lost output is said once: a result nobody received is no success.
int WriteFailed() {
    if (outputLost) {
        return RejectedOrFailed;
    }
    outputLost = true;
    // errno still holds the failed call's error here, because the message is built before SayError
    // runs.
    SayError(std::string("write error: ") + std::strerror(errno));
    return RejectedOrFailed;
}

// Used for --help and --version: a closed or full standard output turns them into exit status 1
// instead of 0.
int Print(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                   std::fflush(stdout) == 0
               ? AllEstimated
               : WriteFailed();
}

// Shared by an argument longer than MaxRatingLineLength and a line LineReader reports as TooLong,
// so both are rejected with the same reason.
const tarvel::RatingError OverTheLimit{.kind = tarvel::RatingErrorKind::LineTooLong};

// Each argument is an input of its own, so each may begin with a byte-order mark.
int EstimateArguments(Estimation& estimation, int first, int argc, char** argv) {
    // Arguments are numbered from 1 at the first TEXT: with "--format=json 3|2 1|0", first is 2
    // and "1|0" at index 3 is argument 2.
    for (int index = first; index < argc; ++index) {
        // The CR is dropped before the byte-order mark, so a text with both loses both, and the
        // length limit applies to what is left.
        const std::string_view text =
            tarvel::WithoutByteOrderMark(tarvel::cli::WithoutCarriageReturn(argv[index]));
        const long number = index - first + 1;
        // Run and Reject return false only when output has failed; a rejection is recorded inside
        // the Estimation and turns into exit status 1 in main.
        const bool written = text.size() > tarvel::MaxRatingLineLength
                                 ? estimation.Reject(InputPlace::Argument, number, OverTheLimit)
                                 : estimation.Run(text, InputPlace::Argument, number);
        if (!written) {
            return WriteFailed();
        }
    }
    // Reports may still be held back after the last argument, so Flush must come before success is
    // claimed.
    return estimation.Flush() ? AllEstimated : WriteFailed();
}

// Only spaces and tabs count; an empty line is blank too, since find_first_not_of then returns
// npos.
bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == line.npos;
}

int EstimateInput(Estimation& estimation) {
    // A failed read(2) comes back as -1 with errno set; LineReader repeats it on EINTR itself.
    LineReader reader([](char* buffer, std::size_t capacity) {
        return static_cast<std::ptrdiff_t>(::read(STDIN_FILENO, buffer, capacity));
    });
    for (long number = 1;; ++number) {
        const LineReader::Result next = reader.Next();
        bool written = true;
        switch (next.status) {
        case LineReader::Status::Line:
            // A blank line is skipped by short-circuit and leaves written true.
            written = IsBlank(next.line) || estimation.Run(next.line, InputPlace::Line, number);
            break;
        case LineReader::Status::TooLong:
            written = estimation.Reject(InputPlace::Line, number, OverTheLimit);
            break;
        case LineReader::Status::End:
            return estimation.Flush() ? AllEstimated : WriteFailed();
        case LineReader::Status::ReadError:
            // Reports made before the failed read are written first, then the read error is said;
            // the status is 1 either way.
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

// Exact, case-sensitive names only; nullopt lets ParseOptions name the rejected value.
std::optional<OutputFormat> FormatNamed(std::string_view name) {
    if (name == "text") {
        return OutputFormat::Text;
    }
    if (name == "tsv") {
        return OutputFormat::Tsv;
    }
    if (name == "json") {
        return OutputFormat::Json;
    }
    return std::nullopt;
}

// The problem and the hint go out as two lines in a single SayError write, and the status is
// always 2.
int ReportUsageError(const std::string& problem) {
    SayError(problem + "\nTry 'tarvel-estimate --help'");
    return UsageError;
}

// What the command line asks for: where the TEXTs begin and how to write their estimates, or the
// exit status when the options alone finished the run.
struct Options {
    // The argv index of the first TEXT or FILE, taken from optind when parsing stops.
    int firstText = 1;
    // Set when help or version has been printed or the command line was wrong; main then does
    // nothing more.
    std::optional<int> exitStatus;
    OutputFormat format = OutputFormat::Text;
    Language language = Language::Russian;
    // The reasons for a rejection are in English unless a language is asked for.
    Language messageLanguage = Language::English;
    std::optional<tarvel::cli::RaterRun> raterRun; // the TEXTs are files then
    // Points into argv and is read only when raterRun is Table.
    const char* tableFile = nullptr;
};

// Starting at 256 keeps these values apart from every character getopt_long can return, 'h', 'V',
// '?' and ':' among them.
enum LongOnlyOption { FormatOption = 256, LanguageOption, TableOption, FilesOption, CompareOption };

// The options end at "--", at the first TEXT ("+" in the option string) and at an argument that
// is a minus sign and a digit, which getopt would take for a cluster of unknown short options.
// The first of --help and --version wins, in the language of any --language around it; what
// follows it is not judged, as the help has answered.
Options ParseOptions(int argc, char** argv) {
    // --files and --compare take no argument: their FILEs are the operands left after the options.
    static const option longOptions[] = {
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {"format", required_argument, nullptr, FormatOption},
        {"language", required_argument, nullptr, LanguageOption},
        {"table", required_argument, nullptr, TableOption},
        {"files", no_argument, nullptr, FilesOption},
        {"compare", no_argument, nullptr, CompareOption},
        {nullptr, 0, nullptr, 0},
    };
    Options options;
    int answer = 0; // 'h' or 'V' once asked for
    // getopt prints nothing itself; each problem is said here through SayError, in the program's
    // wording.
    opterr = 0;
    // The check runs before getopt sees the argument: for "tarvel-estimate -3|0|0" the loop stops
    // with optind 1, so "-3|0|0" is the first TEXT.
    while (optind < argc && !IsRatingTextLike(argv[optind])) {
        // Saved before getopt advances optind, so a message names the argument as it was typed,
        // "--format" for a missing value.
        const int current = optind;
        // "+" stops at the first operand, and the leading ':' makes a missing option argument
        // return ':' rather than '?'.
        const int option = getopt_long(argc, argv, "+:hV", longOptions, nullptr);
        if (option == -1) {
            break;
        }
        std::optional<std::string> problem;
        switch (option) {
        case 'h':
        case 'V':
            // The first request stands: "--version --help" prints the version.
            answer = answer != 0 ? answer : option;
            break;
        case FormatOption:
            if (const std::optional<OutputFormat> format = FormatNamed(optarg)) {
                options.format = *format;
            } else {
                problem = "unknown format '" + std::string(optarg) + "': use text, tsv or json";
            }
            break;
        case LanguageOption:
            if (const std::optional<Language> language = tarvel::LanguageNamed(optarg)) {
                options.language = *language;
                // Choosing a language also moves the rejection reasons off their English default.
                options.messageLanguage = *language;
            } else {
                problem = "unknown language '" + std::string(optarg) + "': use ru or en";
            }
            break;
        case TableOption:
            // Of --table, --files and --compare, the last given decides the run.
            options.raterRun = tarvel::cli::RaterRun::Table;
            options.tableFile = optarg;
            break;
        case FilesOption:
            options.raterRun = tarvel::cli::RaterRun::Files;
            break;
        case CompareOption:
            options.raterRun = tarvel::cli::RaterRun::Compare;
            break;
        case ':':
            problem = "option '" + std::string(argv[current]) + "' requires an argument";
            break;
        // For a long option the whole argument is named; for a short one optopt holds the
        // character, so the cluster "-hx" is reported as '-x'.
        default:
            problem = "unknown option '" +
                      (std::string_view(argv[current]).starts_with("--")
                           ? std::string(argv[current])
                           : std::string{'-', static_cast<char>(optopt)}) +
                      "'";
        }
        if (problem) {
            // Once help or version has been asked for, a problem only ends the parsing and the
            // answer is still printed; a problem seen before it exits with status 2, even if
            // --help follows.
            if (answer != 0) {
                break;
            }
            options.exitStatus = ReportUsageError(*problem);
            return options;
        }
    }
    options.firstText = optind;
    if (answer == 'h') {
        // The listing uses whichever --language has been parsed by now.
        options.exitStatus =
            Print(std::string(Usage) + tarvel::cli::TableListing(options.language) +
                  std::string(ExitStatuses));
    } else if (answer == 'V') {
        options.exitStatus =
            Print(std::string("tarvel-estimate (tarvel) ") + tarvel::Version + '\n');
    }
    return options;
}

// The files --table, --files and --compare name: the one of --table, or the arguments.
int RunRaterFiles(const Options& options, int argc, char** argv) {
    // With --table the FILE was the option's argument, so any operand left over is a usage error:
    // "--table a.csv b.csv" names 'b.csv'.
    std::vector<const char*> files(argv + options.firstText, argv + argc);
    if (*options.raterRun == tarvel::cli::RaterRun::Table) {
        if (!files.empty()) {
            return ReportUsageError("--table reads one FILE, not '" + std::string(files[0]) + "'");
        }
        files.push_back(options.tableFile);
    } else if (files.empty()) {
        return ReportUsageError("--files and --compare need at least one FILE");
    }
    const tarvel::cli::RaterRunOutcome outcome = tarvel::cli::RunRaters(
        *options.raterRun, files, options.format, options.language, options.messageLanguage);
    // A lost output outranks refused rows or files, since no report reached its reader.
    if (outcome.writeFailed) {
        return WriteFailed();
    }
    return outcome.refused ? RejectedOrFailed : AllEstimated;
}

} // namespace

int main(int argc, char** argv) {
    // Both platform calls come before ParseOptions reads argv and before anything is written.
    tarvel::platform::UseUtf8Arguments(argc, argv);
    tarvel::platform::UseStandardStreamsAsBytes();
    // Each block of reports goes out in one write.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Options options = ParseOptions(argc, argv);
    int status = AllEstimated;
    if (options.exitStatus) {
        status = *options.exitStatus;
    } else if (options.raterRun) {
        status = RunRaterFiles(options, argc, argv);
    } else {
        Estimation estimation(options.format, options.language,
                              tarvel::WordingIn(options.messageLanguage));
        // Standard input is read only when no TEXT is given.
        status = options.firstText < argc
                     ? EstimateArguments(estimation, options.firstText, argc, argv)
                     : EstimateInput(estimation);
        // Rejections never fail Run or Reject, so they are counted only here, after every text has
        // been reported.
        if (status == AllEstimated && estimation.Rejected()) {
            status = RejectedOrFailed;
        }
    }
    // Closing can show a write error that the earlier calls did not; WriteFailed then sets status
    // 1, even over a usage error.
    if (std::fclose(stdout) != 0) {
        status = WriteFailed();
    }
    return status;
}
