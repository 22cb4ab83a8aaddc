// SPDX-License-Identifier: MIT
#include "BackingStoreMemory.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

// The first paint writes every pixel of the store, and fresh memory costs a page fault for each
// page first written: about 300 for the main window, at some 10 µs each on a virtual machine. One
// call to map them all costs a tenth of that, and runs while the display maps the window.
bool MapBackingStoreMemory(QWidget& window) {
    QBackingStore* store = window.backingStore();
    if (!store)
        return false;
    // The paint resizes the store to the window's size when it differs, so it keeps this one.
    store->resize(window.size());
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto& image = static_cast<const QImage&>(*device);
    const auto pageMask = static_cast<quintptr>(sysconf(_SC_PAGESIZE)) - 1;
    const auto first = reinterpret_cast<quintptr>(image.constBits());
    const auto pageStart = first & ~pageMask;
    const auto length = static_cast<size_t>(first - pageStart) + image.sizeInBytes();
    return madvise(reinterpret_cast<void*>(pageStart), length, MADV_POPULATE_WRITE) == 0;
#else
    return false;
#endif
}
