// SPDX-License-Identifier: MIT
#pragma once
// The fuzzer's assertion: a broken invariant names itself and aborts, which libFuzzer reports as a
// crash and saves the input that caused it. Unlike assert it stays on in every build type.

#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
