// SPDX-License-Identifier: MIT
#include "basis_scoring.h"

#include <bit>

namespace tarvel {
namespace {

using TypeVector = std::array<double, TypeCount>;

constexpr int MaxTraitPairs = TraitCount * (TraitCount - 1) / 2;

// The rows in colexicographic order fall into runs that share their third and fourth traits; a
// run's first two traits are one of the few pairs that open a row.
struct Run {
    std::uint8_t third;
    std::uint8_t fourth;
    std::uint8_t rowCount; // at most 48, so a run's rows fit one 64-bit window
    std::uint16_t firstRow;
};

struct RowLayout {
    std::array<Run, MaxTraitPairs> runs{};
    int runCount = 0;
    std::array<std::array<std::uint8_t, 2>, MaxTraitPairs> openingPairs{};
    int openingPairCount = 0;
    std::array<std::uint8_t, BasisCount> openingPairOfRow{};
};

RowLayout MakeRowLayout() {
    RowLayout layout;
    std::array<std::array<int, TraitCount>, TraitCount> pairIndex{};
    for (auto& row : pairIndex) {
        row.fill(-1);
    }
    for (int row = 0; row < BasisCount; ++row) {
        const Basis& basis = BasisTable[row];
        int& pair = pairIndex[basis[0]][basis[1]];
        if (pair < 0) {
            pair = layout.openingPairCount++;
            layout.openingPairs[pair] = {static_cast<std::uint8_t>(basis[0]),
                                         static_cast<std::uint8_t>(basis[1])};
        }
        layout.openingPairOfRow[row] = static_cast<std::uint8_t>(pair);
        Run* last = layout.runCount > 0 ? &layout.runs[layout.runCount - 1] : nullptr;
        if (last == nullptr || last->third != basis[2] || last->fourth != basis[3]) {
            last = &layout.runs[layout.runCount++];
            *last = {static_cast<std::uint8_t>(basis[2]), static_cast<std::uint8_t>(basis[3]), 0,
                     static_cast<std::uint16_t>(row)};
        }
        ++last->rowCount;
    }
    return layout;
}

const RowLayout Layout = MakeRowLayout();

// The bits of rows first .. first + count - 1 of the set, row `first` in bit 0.
inline std::uint64_t RowWindow(const RowSet& rows, int first, int count) {
    const int word = first / 64;
    const int shift = first % 64;
    // Shifting the upper word in two steps keeps a shift of 0 from becoming one of 64.
    const std::uint64_t bits = rows[word] >> shift | (rows[word + 1] << 1) << (63 - shift);
    return bits & ((std::uint64_t{1} << count) - 1);
}

// Every product is formed as ((f0 * f1) * f2) * f3 of the row's traits in row order and added to
// the type's sum in row order, exactly as the literal steps do, the unrated traits' factors being
// exactly 1.0. The loops over the sixteen types are unrolled whole, so that the compiler holds the
// sums and a run's factors in vector registers of whatever width the build has; the functions are
// inlined into each build, so each is compiled for that build's instruction set. Each path keeps
// sums of its own: one set shared by both, merged after the branch, kept GCC from vectorizing the
// row-by-row loop.

// Few rows: each row's four factors are multiplied where they are needed.
[[gnu::always_inline]] inline void AddRowByRow(const ScoringInput& input, TypeVector& scores) {
    TypeVector sums{};
    for (int word = 0; word < RowWords; ++word) {
        for (std::uint64_t bits = (*input.rows)[word]; bits != 0; bits &= bits - 1) {
            const Basis& basis = BasisTable[word * 64 + std::countr_zero(bits)];
            const TypeVector& first = input.factors[basis[0]]->ofType;
            const TypeVector& second = input.factors[basis[1]]->ofType;
            const TypeVector& third = input.factors[basis[2]]->ofType;
            const TypeVector& fourth = input.factors[basis[3]]->ofType;
#pragma GCC unroll 16
            for (int type = 0; type < TypeCount; ++type) {
                sums[type] += ((first[type] * second[type]) * third[type]) * fourth[type];
            }
        }
    }
    scores = sums;
}

// Many rows: the product of each opening pair is formed once, and the third and fourth factors stay
// in registers over their run.
[[gnu::always_inline]] inline void AddByRuns(const ScoringInput& input, TypeVector& scores) {
    TypeVector sums{};
    alignas(64) std::array<TypeVector, MaxTraitPairs> pairProducts;
    for (int pair = 0; pair < Layout.openingPairCount; ++pair) {
        const TypeVector& first = input.factors[Layout.openingPairs[pair][0]]->ofType;
        const TypeVector& second = input.factors[Layout.openingPairs[pair][1]]->ofType;
#pragma GCC unroll 16
        for (int type = 0; type < TypeCount; ++type) {
            pairProducts[pair][type] = first[type] * second[type];
        }
    }
    for (int index = 0; index < Layout.runCount; ++index) {
        const Run& run = Layout.runs[index];
        std::uint64_t bits = RowWindow(*input.rows, run.firstRow, run.rowCount);
        if (bits == 0) {
            continue;
        }
        // Referred to, not copied: a copy is stored in halves that the vector loads cannot take
        // straight from the store.
        const TypeVector& third = input.factors[run.third]->ofType;
        const TypeVector& fourth = input.factors[run.fourth]->ofType;
        for (; bits != 0; bits &= bits - 1) {
            const int row = run.firstRow + std::countr_zero(bits);
            const TypeVector& opening = pairProducts[Layout.openingPairOfRow[row]];
#pragma GCC unroll 16
            for (int type = 0; type < TypeCount; ++type) {
                sums[type] += (opening[type] * third[type]) * fourth[type];
            }
        }
    }
    scores = sums;
}

[[gnu::always_inline]] inline int Score(const ScoringInput& input, TypeVector& scores) {
    int rowCount = 0;
    for (const std::uint64_t word : *input.rows) {
        rowCount += std::popcount(word);
    }
    // Below about one row per opening pair, forming the pair products would cost more than it
    // saves.
    if (rowCount < Layout.openingPairCount) {
        AddRowByRow(input, scores);
    } else {
        AddByRuns(input, scores);
    }
    return rowCount;
}

int ScoreBaseline(const ScoringInput& input, TypeVector& scores) {
    return Score(input, scores);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define TARVEL_X86_BUILDS 1

// Every processor with AVX2 or AVX-512 also counts bits in one instruction.
[[gnu::target("avx512f,popcnt")]] int ScoreAvx512(const ScoringInput& input, TypeVector& scores) {
    return Score(input, scores);
}

[[gnu::target("avx2,popcnt")]] int ScoreAvx2(const ScoringInput& input, TypeVector& scores) {
    return Score(input, scores);
}
#endif

// The fastest first.
constexpr NamedKernel Builds[] = {
#ifdef TARVEL_X86_BUILDS
    {"avx512", ScoreAvx512},
    {"avx2", ScoreAvx2},
#endif
    {"baseline", ScoreBaseline},
};

// The builds this processor runs: each one it lacks the features for is taken off the front, and
// a processor without AVX2 has no AVX-512 either.
std::span<const NamedKernel> FindRunnableBuilds() {
    std::span<const NamedKernel> builds(Builds);
#ifdef TARVEL_X86_BUILDS
    __builtin_cpu_init();
    const bool popcnt = __builtin_cpu_supports("popcnt");
    if (!popcnt || !__builtin_cpu_supports("avx512f")) {
        builds = builds.subspan(1);
    }
    if (!popcnt || !__builtin_cpu_supports("avx2")) {
        builds = builds.subspan(1);
    }
#endif
    return builds;
}

} // namespace

std::span<const NamedKernel> RunnableKernels() {
    static const std::span<const NamedKernel> builds = FindRunnableBuilds();
    return builds;
}

} // namespace tarvel
