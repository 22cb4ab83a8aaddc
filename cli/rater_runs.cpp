// SPDX-License-Identifier: MIT
#include "rater_runs.h"

#include "comparison_report.h"
#include "rater_files.h"

#include <cstdio>
#include <vector>

namespace tarvel::cli {
namespace {

// Only --table and --files force a file kind; --compare falls through to AsItHolds, so each
// compared file is taken as whatever its contents are.
RaterFileKind KindFor(RaterRun run) {
    switch (run) {
    case RaterRun::Table:
        return RaterFileKind::Table;
    case RaterRun::Files:
        return RaterFileKind::RatingsFile;
    case RaterRun::Compare:
        break;
    }
    return RaterFileKind::AsItHolds;
}

// Entries are written in file order, each under its own name: a read one is estimated and a
// refused one becomes a rejection row. The first write that fails stops the loop with writeFailed
// set. Otherwise the held output is flushed at the end, and a failed flush counts as a failed
// write.
RaterRunOutcome Estimate(const std::vector<RaterEntry>& entries, OutputFormat format,
                         Language language, Language messages) {
    Estimation estimation(format, language, WordingIn(messages));
    for (const RaterEntry& entry : entries) {
        const bool written = entry.ratings ? estimation.RunNamed(*entry.ratings, entry.name)
                                           : estimation.RejectNamed(entry.name, entry.refusal);
        if (!written)
            return {estimation.Rejected(), true};
    }
    return {estimation.Rejected(), !estimation.Flush()};
}

// The refusals first, then the comparison of the raters that were read.
RaterRunOutcome Compare(const std::vector<RaterEntry>& entries, OutputFormat format,
                        Language language) {
    // A refusal does not stop the comparison: the raters that were read are still compared.
    RaterRunOutcome outcome;
    std::vector<NamedRatings> raters;
    for (const RaterEntry& entry : entries) {
        if (entry.ratings) {
            raters.push_back({entry.name, *entry.ratings});
        } else {
            // Each refusal is said as it is met, so all of them come before the report, which is
            // written only after the loop.
            SayError(entry.refusal);
            outcome.refused = true;
        }
    }
    const std::string report = ComparisonReport(raters, format, language);
    // A short fwrite count or a failed fflush both count as a failed write.
    outcome.writeFailed = std::fwrite(report.data(), 1, report.size(), stdout) != report.size() ||
                          std::fflush(stdout) != 0;
    return outcome;
}

} // namespace

RaterRunOutcome RunRaters(RaterRun run, std::span<const char* const> paths, OutputFormat format,
                          Language language, Language messages) {
    // `messages` words only the refusals, which is why Compare is not given it.
    const std::vector<RaterEntry> entries = ReadRaterFiles(paths, KindFor(run), messages);
    return run == RaterRun::Compare ? Compare(entries, format, language)
                                    : Estimate(entries, format, language, messages);
}

} // namespace tarvel::cli
