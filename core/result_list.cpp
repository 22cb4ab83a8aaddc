// SPDX-License-Identifier: MIT
#include "result_list.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace tarvel {
namespace {

// The text's three bytes as one number order as the text does, without a call to compare memory.
std::uint32_t SortKey(const ResultEntry& entry) {
    std::uint32_t key = 0;
    for (const char c : entry.Percent) {
        key = key << 8 | static_cast<unsigned char>(c);
    }
    return key;
}

} // namespace

void ResultList::Add(const ResultEntry& entry) {
    assert(count_ < entries_.size());
    ResultEntry* const place = std::lower_bound(
        entries_.data(), entries_.data() + count_, entry,
        [](const ResultEntry& a, const ResultEntry& b) { return SortKey(a) < SortKey(b); });
    std::move_backward(place, entries_.data() + count_, entries_.data() + count_ + 1);
    *place = entry;
    ++count_;
}

void ResultList::Assign(std::span<const ResultEntry> entriesInAddingOrder) {
    assert(entriesInAddingOrder.size() <= entries_.size());
    // An entry's place is the number of entries that go before it: those with a smaller text and
    // those added after it with an equal one. Below the text's 24 bits, the count of entries added
    // after it makes every key unique and orders equal texts so.
    const std::size_t count = entriesInAddingOrder.size();
    std::array<std::uint32_t, TypeCount> keys;
    keys.fill(UINT32_MAX);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = SortKey(entriesInAddingOrder[i]) << 5 | static_cast<std::uint32_t>(count - i);
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t place = 0;
        for (const std::uint32_t key : keys) {
            place += key < keys[i] ? 1 : 0;
        }
        entries_[place] = entriesInAddingOrder[i];
    }
    count_ = count;
}

} // namespace tarvel
