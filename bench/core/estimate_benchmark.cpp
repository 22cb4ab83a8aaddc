// SPDX-License-Identifier: MIT
// tarvel-bench: one full estimate (parse, score, list) per iteration, by the fast estimator and by
// the literal reference on the same texts, and the speed-up of the one over the other; where the
// machine runs more than one build of the scoring loop, each build too, and the speed-up of each
// build over the next one.

#include "speedup_reporter.h"

#include "estimator.h"
#include "literal_estimator.h"
#include "rating_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using tarvel::RatingArray;
using tarvel::ResultList;

struct BenchCase {
    const char* name;
    // The texts estimated in turn, one per iteration, so a time per iteration is their mean.
    std::vector<std::string> texts;
    // How many times faster the fast estimator must be than the literal steps.
    double targetSpeedup;
    // False where nothing is rated: the scoring loop then does not run, so its builds are not
    // compared.
    bool runsScoringLoop;
};

std::vector<std::string> TextOf(const RatingArray& ratings) {
    return {tarvel::ComposeRatingText(ratings)};
}

// Every rating drawn evenly from -4 to 4, as the command line sees them from a random generator: a
// trait is rated eight times in nine, so on average about 525 bases take part.
std::vector<std::string> RandomTexts() {
    std::mt19937 random(9);
    std::uniform_int_distribution<int> rating(-tarvel::MaxRating, tarvel::MaxRating);
    std::vector<std::string> texts(1000);
    for (std::string& text : texts) {
        RatingArray ratings;
        for (std::int32_t& trait : ratings) {
            trait = rating(random);
        }
        text = tarvel::ComposeRatingText(ratings);
    }
    return texts;
}

const std::array<BenchCase, 4> Cases = {{
    {"nothing_rated", TextOf({}), 90.0, false},
    {"three_traits", TextOf({3, 2, 1}), 10.0, true},
    {"all_plus3", TextOf({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), 25.0, true},
    {"random_lines", RandomTexts(), 70.0, true},
}};

const std::string FastFamily = "EstimateTypes/";
const std::string LiteralFamily = "LiteralEstimate/";

class TextCycle {
public:
    explicit TextCycle(const std::vector<std::string>& texts) : texts_(texts) {}

    const std::string& Next() {
        const std::string& text = texts_[next_];
        next_ = next_ + 1 == texts_.size() ? 0 : next_ + 1;
        return text;
    }

private:
    const std::vector<std::string>& texts_;
    std::size_t next_ = 0;
};

void FastEstimate(benchmark::State& state, tarvel::ScoringKernel kernel,
                  const std::vector<std::string>& texts) {
    tarvel::TypeEstimator estimator(kernel);
    ResultList results;
    TextCycle cycle(texts);
    double bases = 0.0;
    for (auto _ : state) {
        estimator.EstimateTypes(cycle.Next(), results);
        benchmark::DoNotOptimize(results);
        benchmark::DoNotOptimize(estimator);
        bases += estimator.InfluencingBases();
    }
    state.counters["bases"] = benchmark::Counter(bases, benchmark::Counter::kAvgIterations);
}

void LiteralEstimate(benchmark::State& state, const std::vector<std::string>& texts) {
    ResultList results;
    TextCycle cycle(texts);
    for (auto _ : state) {
        auto estimate = tarvel::reference::EstimateTypesLiterally(cycle.Next(), results);
        benchmark::DoNotOptimize(results);
        benchmark::DoNotOptimize(estimate);
    }
}

// A speed-up is only worth printing if both sides compute the same estimate, down to the last bit
// of every score.
bool SameEstimate(const std::string& text, tarvel::ScoringKernel kernel) {
    tarvel::TypeEstimator estimator(kernel);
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

// A build must be at least this much faster than the next one to be worth keeping.
constexpr double BuildTargetSpeedup = 1.1;

// The default build, the first, stands for the estimator as it is; each other one is named after
// it.
std::string BuildBenchmarkName(const BenchCase& benchCase, std::size_t build) {
    const std::string name = FastFamily + benchCase.name;
    return build == 0 ? name : name + "/" + std::string(tarvel::RunnableKernels()[build].name);
}

} // namespace

int main(int argc, char** argv) {
    const auto builds = tarvel::RunnableKernels();
    for (const BenchCase& benchCase : Cases) {
        for (const tarvel::NamedKernel& build : builds) {
            for (const std::string& text : benchCase.texts) {
                if (!SameEstimate(text, build.score)) {
                    std::cerr << "tarvel-bench: the " << build.name
                              << " build and the literal steps differ for \"" << text << "\"\n";
                    return 1;
                }
            }
        }
        // The estimates of a case run back to back, so all see the same machine state.
        const std::size_t timedBuilds = benchCase.runsScoringLoop ? builds.size() : 1;
        for (std::size_t build = 0; build < timedBuilds; ++build) {
            benchmark::RegisterBenchmark(BuildBenchmarkName(benchCase, build).c_str(), FastEstimate,
                                         builds[build].score, benchCase.texts)
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark((LiteralFamily + benchCase.name).c_str(), LiteralEstimate,
                                     benchCase.texts)
            ->Unit(benchmark::kMicrosecond);
    }

    std::cout << "Scoring kernel: " << builds.front().name << '\n';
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
    for (std::size_t build = 0; build + 1 < builds.size(); ++build) {
        std::cout << "\nSpeed-up of the " << builds[build].name << " build over the "
                  << builds[build + 1].name << " one (median CPU time per call):\n";
        for (const BenchCase& benchCase : Cases) {
            reporter.PrintSpeedup(std::cout, benchCase.name, BuildBenchmarkName(benchCase, build),
                                  BuildBenchmarkName(benchCase, build + 1), BuildTargetSpeedup);
        }
    }
    return 0;
}
