// SPDX-License-Identifier: MIT
#pragma once
// A text of gigabytes that costs little memory: one block of a repeated pattern mapped again and
// again, then a last page that holds the tail, all at consecutive addresses. The mapping is the
// system's own: repeated_text_posix.cpp and repeated_text_windows.cpp.

#include <cstddef>
#include <string_view>

namespace tarvel {

class RepeatedText {
public:
    static constexpr std::size_t BlockSize = std::size_t{1} << 20;

    // `pattern` repeated over `blocks` blocks (its length must divide BlockSize), then `tail`.
    RepeatedText(std::string_view pattern, std::size_t blocks, std::string_view tail);
    ~RepeatedText();
    RepeatedText(const RepeatedText&) = delete;
    RepeatedText& operator=(const RepeatedText&) = delete;

    std::string_view View() const { return {start_, length_}; }

private:
    // A multiple of the address granularity of either system (64 KiB on Windows).
    static constexpr std::size_t TailSize = 1 << 16;

    void Map(const std::string& block, const std::string& tailPage);

    std::size_t blocks_;
    std::size_t length_;
    char* start_ = nullptr;
};

} // namespace tarvel
