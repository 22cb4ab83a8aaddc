// SPDX-License-Identifier: MIT
#pragma once
// A console reporter that also remembers each benchmark's CPU time per iteration, so that after the
// run it can print how much faster one family of benchmarks is than its twin on the same case.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::bench {

class SpeedupReporter : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;

    // The median CPU seconds per iteration of the benchmark registered as `name`, or 0 when it did
    // not run (filtered out).
    double MedianSeconds(const std::string& name) const;

    // One line per case: "<case> <slow> us / <fast> us = <ratio>x (target <target>x)".
    void PrintSpeedup(std::ostream& out, std::string_view caseName, const std::string& fastName,
                      const std::string& slowName, double target) const;

private:
    // Keyed by the registered name, so repetitions of one benchmark land together.
    std::map<std::string, std::vector<double>> seconds_;
    std::map<std::string, double> reportedMedians_;
};

} // namespace tarvel::bench
