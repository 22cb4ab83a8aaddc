// SPDX-License-Identifier: MIT
// tarvel-compare-bench: what tarvel-estimate --compare does with a survey's table of many raters:
// the table read, every rater estimated and compared, the alpha over the traits.

#include "agreement_alpha.h"
#include "rater_table.h"
#include "ratings_comparison.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A CSV table of `count` raters, each trait drawn evenly from -4 to 4, the same in every run.
std::string SurveyTable(int count) {
    std::mt19937 random(count);
    std::uniform_int_distribution<int> rating(-tarvel::MaxRating, tarvel::MaxRating);
    std::string table = "name,EI,NS,TF,PJ,CF,YO,SD,DA,TS,CE,PN,JD,MS,PR,QD\n";
    for (int rater = 0; rater < count; ++rater) {
        table += "rater " + std::to_string(rater);
        for (int trait = 0; trait < tarvel::TraitCount; ++trait)
            table += ',' + std::to_string(rating(random));
        table += '\n';
    }
    return table;
}

void CompareSurvey(benchmark::State& state) {
    const std::string table = SurveyTable(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const tarvel::RaterTable raters = tarvel::ReadRaterTable(table);
        std::vector<tarvel::RatingArray> ratings;
        ratings.reserve(raters.raters.size());
        for (const tarvel::Rater& rater : raters.raters)
            ratings.push_back(rater.ratings);
        benchmark::DoNotOptimize(tarvel::CompareRatings(ratings));
        benchmark::DoNotOptimize(tarvel::TraitsAlpha(ratings));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(CompareSurvey)->Arg(60)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
