// SPDX-License-Identifier: MIT
#include "StartupMemory.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

bool MapAhead(const void* begin, std::size_t length) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const auto pageMask = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)) - 1;
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    const auto pageStart = first & ~pageMask;
    return madvise(reinterpret_cast<void*>(pageStart), first - pageStart + length,
                   MADV_POPULATE_WRITE) == 0;
#else
    static_cast<void>(begin);
    static_cast<void>(length);
    return false;
#endif
}

// Blocks this size come from the heap rather than from mappings of their own (malloc's threshold
// for those starts at 128 KiB), and are bigger than any free chunk a small allocation leaves.
constexpr std::size_t HeapBlockSize = 32 * 1024;
constexpr std::size_t MaxHeapBlocks = 128;

} // namespace

bool ReserveMappedHeap(std::size_t bytes) {
    std::array<void*, MaxHeapBlocks> blocks{};
    const std::size_t count =
        std::min(MaxHeapBlocks, (bytes + HeapBlockSize - 1) / HeapBlockSize + 1);
    bool mapped = true;
    for (std::size_t i = 0; i < count; ++i) {
        blocks[i] = std::malloc(HeapBlockSize);
        mapped = blocks[i] && MapAhead(blocks[i], HeapBlockSize) && mapped;
    }
    // A free stretch at the heap's top goes back to the system, so the last block stays allocated
    // for the rest of the run and keeps the others, freed, in the heap.
    static std::vector<void*> keptBlocks;
    keptBlocks.push_back(blocks[count - 1]);
    for (std::size_t i = 0; i + 1 < count; ++i)
        std::free(blocks[i]);
    return mapped;
}

bool MapBackingStoreMemory(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (!store)
        return false;
    // The paint resizes the store to the window's size when it differs, so it keeps this one.
    store->resize(window.size());
    const QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto& image = static_cast<const QImage&>(*device);
    return MapAhead(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
}
