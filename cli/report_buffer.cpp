// SPDX-License-Identifier: MIT
#include "report_buffer.h"

#include <algorithm>
#include <cstring>

namespace tarvel::cli {

// Growth takes the larger of what is needed and twice the current size. With 200 bytes, 190 held
// and 30 asked, the storage grows to max(220, 400) = 400. The held bytes survive the resize.
char* ReportBuffer::Room(std::size_t size) {
    if (storage_.size() - held_ < size) {
        storage_.resize(std::max(held_ + size, 2 * storage_.size()));
    }
    return storage_.data() + held_;
}

void ReportBuffer::Append(std::string_view text) {
    // Empty text leaves the buffer untouched.
    if (text.empty()) {
        return;
    }
    char* const next = Room(text.size());
    std::memcpy(next, text.data(), text.size());
    Commit(next + text.size());
}

} // namespace tarvel::cli
