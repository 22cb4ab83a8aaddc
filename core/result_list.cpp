#include "result_list.h"

#include <algorithm>
#include <cassert>

namespace tarvel {

void ResultList::Add(const ResultEntry& entry) {
    assert(count_ < entries_.size());
    ResultEntry* const place = std::lower_bound(
        entries_.data(), entries_.data() + count_, entry,
        [](const ResultEntry& a, const ResultEntry& b) { return a.Text() < b.Text(); });
    std::move_backward(place, entries_.data() + count_, entries_.data() + count_ + 1);
    *place = entry;
    ++count_;
}

} // namespace tarvel
