// SPDX-License-Identifier: MIT
// A heap stretch reserved with its pages mapped: the allocations after it write their pages without
// a page fault for each.

#include "StartupMemory.h"
#include "page_faults.h"

#include <QTest>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The page faults taken while `bytes` of the heap are allocated in small blocks and written.
long FaultsFillingHeap(std::size_t bytes, std::vector<void*>& blocks) {
    constexpr std::size_t blockSize = 2000;
    const long before = MinorFaults();
    for (std::size_t done = 0; done < bytes; done += blockSize) {
        blocks.push_back(std::malloc(blockSize));
        std::memset(blocks.back(), 0x5a, blockSize);
    }
    return MinorFaults() - before;
}

} // namespace

// Each case in a process of its own: the reserve stays in the heap for the rest of the run.
class HeapReserveTest : public QObject {
    Q_OBJECT

private slots:
    void allocationsAfterAHeapReserveTakeNoFaultPerPage() {
        if (!FaultsCountable)
            QSKIP("the sanitizer takes page faults of its own");
        constexpr std::size_t bytes = 2 * 1024 * 1024;
        constexpr long pages = bytes / PageSize;
        std::vector<void*> blocks;
        blocks.reserve(2 * bytes / 2000 + 2);
        // The measure itself: without a reserve, filling the heap faults on most pages.
        QVERIFY2(FaultsFillingHeap(bytes, blocks) > pages / 2, "the heap's memory was not fresh");

        if (!KernelMapsAhead())
            QSKIP("this kernel cannot map memory ahead");
        QVERIFY(ReserveMappedHeap(bytes + bytes / 8));
        QCOMPARE_LT(FaultsFillingHeap(bytes, blocks), pages / 20);
        for (void* block : blocks)
            std::free(block);
    }
};

QTEST_APPLESS_MAIN(HeapReserveTest)
#include "heap_reserve_test.moc"
