// SPDX-License-Identifier: MIT
// A shown window's backing store mapped ahead: the first paint then writes its pixels without a
// page fault for each page, and keeps the store that was mapped.

#include "StartupMemory.h"
#include "page_faults.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstring>

namespace {

// Large enough that the store's memory is fresh from the kernel rather than reused from the heap.
constexpr QSize WindowSize(1200, 900);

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

} // namespace

class BackingStoreMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void firstPaintIntoAMappedStoreTakesNoFaultPerPage() {
        if (!FaultsCountable)
            QSKIP("the sanitizer takes page faults of its own");
        const long pages = long{WindowSize.width()} * WindowSize.height() * 4 / PageSize;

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
