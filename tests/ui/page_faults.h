// SPDX-License-Identifier: MIT
#pragma once
// The page faults a test's process has taken, and whether its kernel maps memory ahead on request.

#include <sys/mman.h>
#include <sys/resource.h>

#include <cstddef>

inline constexpr long PageSize = 4096;

inline long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// AddressSanitizer's shadow memory and allocator take page faults of their own.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool FaultsCountable = false;
#else
inline constexpr bool FaultsCountable = true;
#endif

// Linux maps memory ahead from 5.14 on.
inline bool KernelMapsAhead() {
    constexpr std::size_t length = PageSize;
    void* const page =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return false;
    const bool mapped = madvise(page, length, MADV_POPULATE_WRITE) == 0;
    munmap(page, length);
    return mapped;
}
