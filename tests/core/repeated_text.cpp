// SPDX-License-Identifier: MIT
#include "repeated_text.h"

#include <stdexcept>
#include <string>

namespace tarvel {

RepeatedText::RepeatedText(std::string_view pattern, std::size_t blocks, std::string_view tail)
    : blocks_(blocks), length_(blocks * BlockSize + tail.size()) {
    // The pattern must tile a block exactly: a 3-byte pattern fails, since 1048576 is not a
    // multiple of 3.
    if (BlockSize % pattern.size() != 0 || tail.size() > TailSize) {
        throw std::invalid_argument("pattern or tail does not fit the blocks");
    }
    std::string block;
    block.reserve(BlockSize);
    while (block.size() < BlockSize) {
        block += pattern;
    }
    // The tail is zero-padded to TailSize; length_ ends before that padding, so View never shows
    // it.
    Map(block, std::string(tail).append(TailSize - tail.size(), '\0'));
}

} // namespace tarvel
