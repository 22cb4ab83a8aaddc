// SPDX-License-Identifier: MIT
// tarvel-estimate: the type estimate of rating texts, for scripts and for checking results without
// the desktop window.

#include "estimate_report.h"
#include "estimator.h"
#include "rating_check.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Usage =
    "Usage: tarvel-estimate [TEXT...]\n"
    "Estimates the personality type of each rating text: fifteen ratings from -4 to 4 separated\n"
    "by \"|\", one per trait, e.g. 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.\n"
    "With no TEXT, reads one rating text per line from standard input; blank lines are skipped.\n"
    "For each text prints the listed types, most probable first, as <type>TAB<percent>%, then the\n"
    "number of influencing bases and an empty line. Exits with 1 if any text was rejected.\n";

// Output is flushed in large blocks so a long pipe is not slowed down by many small writes.
constexpr std::size_t FlushThreshold = 1 << 16;

class Estimation {
public:
    // Estimates one text, or reports on standard error why it is not a rating text.
    // `source` and `number` name the text in messages: "line 3", "argument 2".
    void Run(std::string_view text, std::string_view source, long number) {
        if (const auto error = tarvel::RatingTextError(text)) {
            Flush();
            std::cerr << "tarvel-estimate: " << source << ' ' << number << ": " << *error << '\n';
            rejected_ = true;
            return;
        }
        estimator_.EstimateTypes(text, resultList_);
        tarvel::AppendReport(resultList_, estimator_.InfluencingBases(), out_);
        if (out_.size() >= FlushThreshold) {
            Flush();
        }
    }

    void Flush() {
        std::fwrite(out_.data(), 1, out_.size(), stdout);
        std::fflush(stdout);
        out_.clear();
    }

    bool Rejected() const { return rejected_; }

private:
    tarvel::TypeEstimator estimator_;
    tarvel::ResultList resultList_;
    std::string out_;
    bool rejected_ = false;
};

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == line.npos;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    Estimation estimation;
    if (argc > 1) {
        for (int index = 1; index < argc; ++index) {
            const std::string_view argument = argv[index];
            if (argument == "--help" || argument == "-h") {
                std::cout << Usage;
                return 0;
            }
        }
        for (int index = 1; index < argc; ++index) {
            estimation.Run(argv[index], "argument", index);
        }
    } else {
        std::string line;
        for (long number = 1; std::getline(std::cin, line); ++number) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (!IsBlank(line)) {
                estimation.Run(line, "line", number);
            }
        }
    }
    estimation.Flush();
    return estimation.Rejected() ? 1 : 0;
}
