// SPDX-License-Identifier: MIT
#include "basis_scoring.h"

#include <bit>

namespace tarvel {
namespace {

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

// The kernel for one vector width. Every product is formed as ((f0 * f1) * f2) * f3 of the row's
// traits in row order and added to the type's sum in row order, exactly as the literal steps do,
// the unrated traits' factors being exactly 1.0.
// The vector types are spelled out: a vector size that depends on a template argument is not kept.
using Vector2 = double __attribute__((vector_size(2 * sizeof(double))));
using Vector4 = double __attribute__((vector_size(4 * sizeof(double))));
using Vector8 = double __attribute__((vector_size(8 * sizeof(double))));

// The helpers below pass vectors by value, but they are always inlined into the kernel built for
// their instruction set, so no call ever crosses the ABI that the compiler warns about.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

template <typename Vector> struct Kernel {
    static constexpr int Lanes = sizeof(Vector) / sizeof(double);
    static constexpr int Parts = TypeCount / Lanes;
    using Vectors = Vector[Parts];

    [[gnu::always_inline]] static inline Vector Load(const double* values, int part) {
        Vector vector;
        __builtin_memcpy(&vector, values + part * Lanes, sizeof vector);
        return vector;
    }

    [[gnu::always_inline]] static inline void Store(const Vector& vector, double* values,
                                                    int part) {
        __builtin_memcpy(values + part * Lanes, &vector, sizeof vector);
    }

    [[gnu::always_inline]] static inline const double* Of(const ScoringInput& input, int trait) {
        return input.factors[trait]->ofType.data();
    }

    // Few rows: each row's four factors are multiplied where they are needed.
    [[gnu::always_inline]] static inline void AddRowByRow(const ScoringInput& input,
                                                          Vectors& sums) {
        for (int word = 0; word < RowWords; ++word) {
            for (std::uint64_t bits = (*input.rows)[word]; bits != 0; bits &= bits - 1) {
                const Basis& basis = BasisTable[word * 64 + std::countr_zero(bits)];
                const double* first = Of(input, basis[0]);
                const double* second = Of(input, basis[1]);
                const double* third = Of(input, basis[2]);
                const double* fourth = Of(input, basis[3]);
                for (int part = 0; part < Parts; ++part) {
                    sums[part] += ((Load(first, part) * Load(second, part)) * Load(third, part)) *
                                  Load(fourth, part);
                }
            }
        }
    }

    // Many rows: the product of each opening pair is formed once, and the third and fourth
    // factors stay in registers over their run.
    [[gnu::always_inline]] static inline void AddByRuns(const ScoringInput& input, Vectors& sums) {
        alignas(64) double pairProducts[MaxTraitPairs][TypeCount];
        for (int pair = 0; pair < Layout.openingPairCount; ++pair) {
            const double* first = Of(input, Layout.openingPairs[pair][0]);
            const double* second = Of(input, Layout.openingPairs[pair][1]);
            for (int part = 0; part < Parts; ++part) {
                Store(Load(first, part) * Load(second, part), pairProducts[pair], part);
            }
        }
        for (int index = 0; index < Layout.runCount; ++index) {
            const Run& run = Layout.runs[index];
            std::uint64_t bits = RowWindow(*input.rows, run.firstRow, run.rowCount);
            if (bits == 0) {
                continue;
            }
            Vectors third;
            Vectors fourth;
            for (int part = 0; part < Parts; ++part) {
                third[part] = Load(Of(input, run.third), part);
                fourth[part] = Load(Of(input, run.fourth), part);
            }
            for (; bits != 0; bits &= bits - 1) {
                const int row = run.firstRow + std::countr_zero(bits);
                const double* opening = pairProducts[Layout.openingPairOfRow[row]];
                for (int part = 0; part < Parts; ++part) {
                    sums[part] += (Load(opening, part) * third[part]) * fourth[part];
                }
            }
        }
    }

    [[gnu::always_inline]] static inline int Score(const ScoringInput& input,
                                                   std::array<double, TypeCount>& scores) {
        int rowCount = 0;
        for (const std::uint64_t word : *input.rows) {
            rowCount += std::popcount(word);
        }
        Vectors sums = {};
        // Below about one row per opening pair, forming the pair products would cost more than it
        // saves.
        if (rowCount < Layout.openingPairCount) {
            AddRowByRow(input, sums);
        } else {
            AddByRuns(input, sums);
        }
        for (int part = 0; part < Parts; ++part) {
            Store(sums[part], scores.data(), part);
        }
        return rowCount;
    }
};

int ScoreBaseline(const ScoringInput& input, std::array<double, TypeCount>& scores) {
    return Kernel<Vector2>::Score(input, scores);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define TARVEL_X86_KERNELS 1

// Every processor with AVX2 also counts bits in one instruction.
[[gnu::target("avx2,popcnt")]] int ScoreAvx2(const ScoringInput& input,
                                             std::array<double, TypeCount>& scores) {
    return Kernel<Vector4>::Score(input, scores);
}

[[gnu::target("avx512f,popcnt")]] int ScoreAvx512(const ScoringInput& input,
                                                  std::array<double, TypeCount>& scores) {
    return Kernel<Vector8>::Score(input, scores);
}
#endif

struct KernelList {
    std::array<NamedKernel, 3> kernels{};
    std::size_t count = 0;

    void Add(std::string_view name, ScoringKernel score) { kernels[count++] = {name, score}; }
};

KernelList FindRunnableKernels() {
    KernelList list;
#ifdef TARVEL_X86_KERNELS
    __builtin_cpu_init();
    const bool popcnt = __builtin_cpu_supports("popcnt");
    if (popcnt && __builtin_cpu_supports("avx512f")) {
        list.Add("avx512", ScoreAvx512);
    }
    if (popcnt && __builtin_cpu_supports("avx2")) {
        list.Add("avx2", ScoreAvx2);
    }
#endif
    list.Add("baseline", ScoreBaseline);
    return list;
}

} // namespace

std::span<const NamedKernel> RunnableKernels() {
    static const KernelList list = FindRunnableKernels();
    return {list.kernels.data(), list.count};
}

} // namespace tarvel
