// SPDX-License-Identifier: MIT
#pragma once
// The inner loop of the estimator: the sixteen types' products over a set of bases, summed in row
// order. It comes in a plain build and, on x86-64, builds for AVX2 and AVX-512, each clearly faster
// than the one before; the fastest one the processor runs is the default, and all it runs stay
// reachable so that each can be held to the literal steps.

#include "typology_tables.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarvel {

// A set of BasisTable rows, bit r standing for row r. The last word is always zero: a run of rows
// that starts in the last used word is read as a window over two words.
inline constexpr int RowWords = (BasisCount + 63) / 64;
using RowSet = std::array<std::uint64_t, RowWords + 1>;

// What a trait's rating contributes to each type's product: the weight or one minus it for a rated
// trait, exactly 1.0 for an unrated one, so a product over all four traits of a row is the same
// double as the product over its rated traits alone.
struct alignas(64) FactorVector {
    std::array<double, TypeCount> ofType;
};

struct ScoringInput {
    std::array<const FactorVector*, TraitCount> factors;
    const RowSet* rows;
};

// Sets `scores` to the sums, in row order, of each type's product over the rows in the set, the
// factors taken in row order, and returns the number of rows in the set.
using ScoringKernel = int (*)(const ScoringInput& input, std::array<double, TypeCount>& scores);

struct NamedKernel {
    std::string_view name;
    ScoringKernel score;
};

// The builds this machine can run, the fastest first.
std::span<const NamedKernel> RunnableKernels();

} // namespace tarvel
