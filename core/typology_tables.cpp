// SPDX-License-Identifier: MIT
#include "typology_tables.h"

namespace tarvel {
namespace {

// Each trait is the exclusive-or of a non-empty set of base traits; bit b stands for base trait b.
constexpr std::array<unsigned, TraitCount> BaseTraitSet = {
    0b0001, 0b0010, 0b0100, 0b1000,                 // the four base traits
    0b0011, 0b0101, 0b1001, 0b0110, 0b1010, 0b1100, // the pairs 01, 02, 03, 12, 13, 23
    0b0111, 0b1011, 0b1101, 0b1110,                 // the triples 012, 013, 023, 123
    0b1111,                                         // all four
};

// Four traits tell the sixteen types apart exactly when their base-trait sets are independent under
// exclusive-or, that is when no non-empty selection of them cancels out.
constexpr bool Independent(const Basis& basis) {
    for (unsigned selection = 1; selection < (1u << BasisSize); ++selection) {
        unsigned sum = 0;
        for (int k = 0; k < BasisSize; ++k) {
            if (selection & (1u << k)) {
                sum ^= BaseTraitSet[basis[k]];
            }
        }
        if (sum == 0) {
            return false;
        }
    }
    return true;
}

constexpr std::array<Basis, BasisCount> GenerateBasisTable() {
    std::array<Basis, BasisCount> table{};
    int row = 0;
    // Largest index outermost gives colexicographic order.
    for (int d = 3; d < TraitCount; ++d) {
        for (int c = 2; c < d; ++c) {
            for (int b = 1; b < c; ++b) {
                for (int a = 0; a < b; ++a) {
                    const Basis basis = {a, b, c, d};
                    if (Independent(basis)) {
                        table[row++] = basis;
                    }
                }
            }
        }
    }
    return table;
}

} // namespace

constinit const std::array<Basis, BasisCount> BasisTable = GenerateBasisTable();

} // namespace tarvel
