// SPDX-License-Identifier: MIT
#include "result_list.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace tarvel {

void ResultList::Add(const ResultEntry& entry) {
    assert(count_ < entries_.size());
    ResultEntry* const place = std::lower_bound(
        entries_.data(), entries_.data() + count_, entry,
        [](const ResultEntry& a, const ResultEntry& b) { return a.Percentage < b.Percentage; });
    std::move_backward(place, entries_.data() + count_, entries_.data() + count_ + 1);
    *place = entry;
    ++count_;
}

void ResultList::Assign(std::span<const ResultEntry> entriesInAddingOrder) {
    assert(entriesInAddingOrder.size() <= entries_.size());
    // An entry's place is the number of keys below its own. Each key is the percentage over the
    // number of entries added after it, so the keys are unique and an equal text added later
    // goes first; the unused lanes hold a key above all. All places are counted at once, four
    // vectors of four lanes against one key per step, with no branch that the texts decide.
    using Quad = std::int32_t __attribute__((vector_size(4 * sizeof(std::int32_t))));
    constexpr std::size_t Quads = TypeCount / 4;
    const std::size_t count = entriesInAddingOrder.size();
    std::array<std::int32_t, TypeCount> keys;
    for (std::size_t i = 0; i < TypeCount; ++i) {
        keys[i] = i < count ? static_cast<std::int32_t>(entriesInAddingOrder[i].Percentage << 5 |
                                                        (count - 1 - i))
                            : INT32_MAX;
    }
    Quad lanes[Quads];
    std::memcpy(lanes, keys.data(), sizeof lanes);
    Quad places[Quads] = {};
    for (std::size_t j = 0; j < count; ++j) {
        const Quad key = {keys[j], keys[j], keys[j], keys[j]};
        for (std::size_t quad = 0; quad < Quads; ++quad) {
            // A true lane is -1.
            places[quad] -= key < lanes[quad];
        }
    }
    std::array<std::int32_t, TypeCount> placeOf;
    std::memcpy(placeOf.data(), places, sizeof places);
    for (std::size_t i = 0; i < count; ++i) {
        entries_[static_cast<std::size_t>(placeOf[i])] = entriesInAddingOrder[i];
    }
    count_ = count;
}

std::optional<int> KeptChoice(const ResultList& list, std::optional<int> chosen) {
    const bool listed =
        chosen && std::any_of(list.begin(), list.end(),
                              [&](const ResultEntry& entry) { return entry.Type == *chosen; });
    return listed ? chosen : std::nullopt;
}

} // namespace tarvel
