// SPDX-License-Identifier: MIT
#pragma once
// Memory that start-up is about to write, mapped in one step. Fresh memory costs a page fault for
// each page first written, and a fork makes every page written before it fault once more; on a
// virtual machine a fault costs some 10 µs, while one call maps pages at about a tenth of that.
// Where the platform or the kernel cannot map ahead, the pages come one by one as before.

#include <cstddef>

class QWidget;

// Leaves a free stretch of `bytes` in the heap with its pages mapped, from which the next
// allocations are served. Call it after the last fork of start-up, which the accessibility bridge
// makes when it looks for a session bus. Returns whether the stretch was mapped.
bool ReserveMappedHeap(std::size_t bytes);

// Sizes the backing store of a shown top-level window as its first paint would, and maps all of
// its pages. Returns whether they were mapped ahead.
bool MapBackingStoreMemory(QWidget& window);
