// SPDX-License-Identifier: MIT
// A shown window's backing store mapped ahead: the first paint then takes its pixels without a page
// fault for each page, and keeps the store that was mapped.

#include "BackingStoreMemory.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>

namespace {

// Large enough that the store's memory is fresh from the kernel rather than reused from the heap.
constexpr QSize WindowSize(1200, 900);

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

QImage& StoreImage(QWidget& window) {
    QPaintDevice* device = window.backingStore()->paintDevice();
    Q_ASSERT(device && device->devType() == QInternal::Image);
    return *static_cast<QImage*>(device);
}

// The page faults taken while every byte of the store is written, as the first paint does.
long FaultsWritingStore(QWidget& window) {
    QImage& image = StoreImage(window);
    uchar* const pixels = image.bits();
    const long before = MinorFaults();
    std::memset(pixels, 0x5a, static_cast<size_t>(image.sizeInBytes()));
    return MinorFaults() - before;
}

// Whether this kernel maps memory ahead on request at all (Linux 5.14 and later).
bool KernelMapsAhead() {
    constexpr size_t length = 4096;
    void* const page =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED)
        return false;
    const bool mapped = madvise(page, length, MADV_POPULATE_WRITE) == 0;
    munmap(page, length);
    return mapped;
}

} // namespace

class BackingStoreMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void firstWriteTakesNoFaultPerPage() {
        const long pages = long{WindowSize.width()} * WindowSize.height() * 4 / 4096;

        QWidget unmapped;
        unmapped.setFixedSize(WindowSize);
        unmapped.show();
        unmapped.backingStore()->resize(unmapped.size());
        // The measure itself: without mapping, writing the store faults on most pages.
        QVERIFY2(FaultsWritingStore(unmapped) > pages / 2, "the store's memory was not fresh");

        QWidget mapped;
        mapped.setFixedSize(WindowSize);
        mapped.show();
        if (!KernelMapsAhead())
            QSKIP("this kernel cannot map memory ahead");
        QVERIFY(MapBackingStoreMemory(mapped));
        QCOMPARE_LT(FaultsWritingStore(mapped), pages / 20);
    }

    void paintKeepsTheMappedStore() {
        QWidget window;
        window.setFixedSize(WindowSize);
        window.show();
        MapBackingStoreMemory(window);
        const uchar* const mappedPixels = StoreImage(window).constBits();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.repaint();
        QCOMPARE(StoreImage(window).constBits(), mappedPixels);
        QCOMPARE(StoreImage(window).size(), WindowSize);
    }
};

QTEST_MAIN(BackingStoreMemoryTest)
#include "backing_store_memory_test.moc"
