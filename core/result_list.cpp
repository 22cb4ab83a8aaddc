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

} // namespace tarvel
