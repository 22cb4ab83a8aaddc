# SPDX-License-Identifier: MIT
# Compiler options shared by the project's targets, spelled for GCC and Clang or for MSVC.
set(TARVEL_WARNINGS "$<IF:$<CXX_COMPILER_ID:MSVC>,/W4,-Wall;-Wextra;-Wpedantic>")
# Scores must be the exact doubles of multiplying and adding step by step: no fused multiply-add.
set(TARVEL_EXACT_FLOATING_POINT "$<IF:$<CXX_COMPILER_ID:MSVC>,/fp:precise,-ffp-contract=off>")
# GCC for 64-bit Windows cannot align the stack beyond 16 bytes (GCC bug 54412) yet may spill AVX
# registers there with aligned moves; the assembler turns every aligned vector move unaligned.
if(MINGW)
    add_compile_options(-Wa,-muse-unaligned-vector-move)
endif()
