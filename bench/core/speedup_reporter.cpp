// SPDX-License-Identifier: MIT
// Collects the per-iteration times that the console reporter prints and pairs them up afterwards.

#include "speedup_reporter.h"

#include <algorithm>
#include <cstdio>

namespace tarvel::bench {

// Keeps each run's CPU time in seconds before passing the runs on to the console reporter, so the
// table prints as usual and the times stay available for PrintSpeedup once every benchmark has
// run.
void SpeedupReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // GetAdjustedCPUTime is per iteration in the run's own unit; dividing by that unit's
        // multiplier gives seconds, e.g. 2500 in microseconds (multiplier 1e6) is 0.0025 s.
        const double seconds =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // With --benchmark_report_aggregates_only only the aggregates come here; the median one
        // then stands for the repetitions.
        if (run.run_type == Run::RT_Iteration) {
            seconds_[run.run_name.function_name].push_back(seconds);
        } else if (run.aggregate_name == "median") {
            reportedMedians_[run.run_name.function_name] = seconds;
        }
    }
    benchmark::ConsoleReporter::ReportRuns(runs);
}

// A median reported by the library wins over the kept iteration times; for an even count the upper
// middle one is taken, e.g. of four times the one at index 2, not a mean of two.
double SpeedupReporter::MedianSeconds(const std::string& name) const {
    if (const auto reported = reportedMedians_.find(name); reported != reportedMedians_.end()) {
        return reported->second;
    }
    const auto found = seconds_.find(name);
    if (found == seconds_.end() || found->second.empty()) {
        return 0.0;
    }
    // A copy, because nth_element reorders its range and this method is const.
    std::vector<double> times = found->second;
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

void SpeedupReporter::PrintSpeedup(std::ostream& out, std::string_view caseName,
                                   const std::string& fastName, const std::string& slowName,
                                   double target) const {
    const double fast = MedianSeconds(fastName);
    const double slow = MedianSeconds(slowName);
    // Zero stands for a side that did not run, so no line is printed rather than dividing by zero.
    if (fast <= 0.0 || slow <= 0.0) {
        return;
    }
    char line[160];
    // %-14.*s pads the case name to 14 columns without needing a terminator; the slow time comes
    // first and slow / fast is the speed-up, e.g. 700 us / 10 us = 70.00x.
    std::snprintf(line, sizeof line, "%-14.*s %9.3f us / %7.3f us = %6.2fx (target %gx)\n",
                  static_cast<int>(caseName.size()), caseName.data(), slow * 1e6, fast * 1e6,
                  slow / fast, target);
    out << line;
}

} // namespace tarvel::bench
