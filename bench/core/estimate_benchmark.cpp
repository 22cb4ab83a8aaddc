// SPDX-License-Identifier: MIT
// tarvel-bench: one full estimate (parse, score, list) per iteration, by the fast estimator and by
// the literal reference on the same texts, and the speed-up of the one over the other.

#include "speedup_reporter.h"

#include "estimator.h"
#include "literal_estimator.h"
#include "rating_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

using tarvel::RatingArray;
using tarvel::ResultList;

struct BenchCase {
    const char* name;
    RatingArray ratings;
    // How many times faster the fast estimator must be than the literal steps.
    double targetSpeedup;
};

const std::array<BenchCase, 3> Cases = {{
    {"nothing_rated", {}, 10.0},
    {"three_traits", {3, 2, 1}, 5.0},
    {"all_plus3", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10.0},
}};

const std::string FastFamily = "EstimateTypes/";
const std::string LiteralFamily = "LiteralEstimate/";

void FastEstimate(benchmark::State& state, const std::string& text) {
    tarvel::TypeEstimator estimator;
    ResultList results;
    for (auto _ : state) {
        estimator.EstimateTypes(text, results);
        benchmark::DoNotOptimize(results);
        benchmark::DoNotOptimize(estimator);
    }
}

void LiteralEstimate(benchmark::State& state, const std::string& text) {
    ResultList results;
    for (auto _ : state) {
        auto estimate = tarvel::reference::EstimateTypesLiterally(text, results);
        benchmark::DoNotOptimize(results);
        benchmark::DoNotOptimize(estimate);
    }
}

// A speed-up is only worth printing if both sides compute the same estimate, down to the last bit
// of every score.
bool SameEstimate(const std::string& text) {
    tarvel::TypeEstimator estimator;
    ResultList fast;
    ResultList literal;
    estimator.EstimateTypes(text, fast);
    const auto reference = tarvel::reference::EstimateTypesLiterally(text, literal);
    if (estimator.InfluencingBases() != reference.influencingBases ||
        fast.size() != literal.size()) {
        return false;
    }
    for (int type = 0; type < tarvel::TypeCount; ++type) {
        if (std::bit_cast<std::uint64_t>(estimator.TypeScores()[type]) !=
            std::bit_cast<std::uint64_t>(reference.typeScores[type])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < fast.size(); ++i) {
        if (fast[i].Text() != literal[i].Text() || fast[i].Type != literal[i].Type) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    for (const BenchCase& benchCase : Cases) {
        const std::string text = tarvel::ComposeRatingText(benchCase.ratings);
        if (!SameEstimate(text)) {
            std::cerr << "tarvel-bench: the fast and the literal estimate differ for \"" << text
                      << "\"\n";
            return 1;
        }
        // Each pair runs back to back, so both sides see the same machine state.
        benchmark::RegisterBenchmark((FastFamily + benchCase.name).c_str(), FastEstimate, text)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((LiteralFamily + benchCase.name).c_str(), LiteralEstimate,
                                     text)
            ->Unit(benchmark::kMicrosecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    tarvel::bench::SpeedupReporter reporter(isatty(STDOUT_FILENO) != 0
                                                ? benchmark::ConsoleReporter::OO_ColorTabular
                                                : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::cout << "\nSpeed-up of " << FastFamily << " over " << LiteralFamily
              << " (median CPU time per call):\n";
    for (const BenchCase& benchCase : Cases) {
        reporter.PrintSpeedup(std::cout, benchCase.name, FastFamily + benchCase.name,
                              LiteralFamily + benchCase.name, benchCase.targetSpeedup);
    }
    return 0;
}
