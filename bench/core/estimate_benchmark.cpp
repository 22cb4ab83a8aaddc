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
    {"nothing_rated", TextOf({}), 90.0},
    {"three_traits", TextOf({3, 2, 1}), 10.0},
    {"all_plus3", TextOf({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}), 25.0},
    {"random_lines", RandomTexts(), 70.0},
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

void FastEstimate(benchmark::State& state, const std::vector<std::string>& texts) {
    tarvel::TypeEstimator estimator;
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
        for (const std::string& text : benchCase.texts) {
            if (!SameEstimate(text)) {
                std::cerr << "tarvel-bench: the fast and the literal estimate differ for \"" << text
                          << "\"\n";
                return 1;
            }
        }
        // Each pair runs back to back, so both sides see the same machine state.
        benchmark::RegisterBenchmark((FastFamily + benchCase.name).c_str(), FastEstimate,
                                     benchCase.texts)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((LiteralFamily + benchCase.name).c_str(), LiteralEstimate,
                                     benchCase.texts)
            ->Unit(benchmark::kMicrosecond);
    }

    std::cout << "Scoring kernel: " << tarvel::RunnableKernels().front().name << '\n';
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
