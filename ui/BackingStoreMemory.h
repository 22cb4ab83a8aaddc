// SPDX-License-Identifier: MIT
#pragma once
// The memory of a shown window's backing store, mapped in one step before its first paint.

class QWidget;

// Sizes the store of the shown top-level window as its first paint would, and has the kernel map
// all of its pages at once. Returns whether they were mapped ahead; where the platform or the
// kernel cannot, they come page by page as the paint writes them, as before.
bool MapBackingStoreMemory(QWidget& window);
