# SPDX-License-Identifier: MIT
# Compiler options shared by the project's targets, spelled for GCC and Clang or for MSVC.
set(TARVEL_WARNINGS "$<IF:$<CXX_COMPILER_ID:MSVC>,/W4,-Wall;-Wextra;-Wpedantic>")
# Scores must be the exact doubles of multiplying and adding step by step: no fused multiply-add.
set(TARVEL_EXACT_FLOATING_POINT "$<IF:$<CXX_COMPILER_ID:MSVC>,/fp:precise,-ffp-contract=off>")
