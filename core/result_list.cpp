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
    // The keys fit 29 bits and are compared as signed numbers, which vector compares do directly.
    const std::size_t count = entriesInAddingOrder.size();
    std::array<std::int32_t, TypeCount> keys;
    keys.fill(INT32_MAX);
    for (std::size_t i = 0; i < count; ++i) {
        keys[i] = static_cast<std::int32_t>(SortKey(entriesInAddingOrder[i]) << 5 | (count - i));
    }
    for (std::size_t i = 0; i < count; ++i) {
        int place = 0;
        for (const std::int32_t key : keys) {
            place += key < keys[i] ? 1 : 0;
        }
        entries_[place] = entriesInAddingOrder[i];
    }
    count_ = count;
}

} // namespace tarvel
