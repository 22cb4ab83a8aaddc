// SPDX-License-Identifier: MIT
#pragma once
// A text of gigabytes that costs little memory: one block of a repeated pattern mapped again and
// again, then a last page that holds the tail, all at consecutive addresses.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvel {

class RepeatedText {
public:
    static constexpr std::size_t BlockSize = std::size_t{1} << 20;

    // `pattern` repeated over `blocks` blocks (its length must divide BlockSize), then `tail`.
    RepeatedText(std::string_view pattern, std::size_t blocks, std::string_view tail)
        : length_(blocks * BlockSize + tail.size()), mapped_(blocks * BlockSize + TailSize) {
        if (BlockSize % pattern.size() != 0 || tail.size() > TailSize) {
            throw std::invalid_argument("pattern or tail does not fit the blocks");
        }
        void* range =
            ::mmap(nullptr, mapped_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (range == MAP_FAILED) {
            throw std::runtime_error("no address range for the text");
        }
        start_ = static_cast<char*>(range);
        std::string block;
        block.reserve(BlockSize);
        while (block.size() < BlockSize) {
            block += pattern;
        }
        const int blockFile = FileWith(block);
        for (std::size_t index = 0; index < blocks; ++index) {
            MapAt(start_ + index * BlockSize, BlockSize, blockFile);
        }
        ::close(blockFile);
        const int tailFile = FileWith(std::string(tail).append(TailSize - tail.size(), '\0'));
        MapAt(start_ + blocks * BlockSize, TailSize, tailFile);
        ::close(tailFile);
    }
    ~RepeatedText() { ::munmap(start_, mapped_); }
    RepeatedText(const RepeatedText&) = delete;
    RepeatedText& operator=(const RepeatedText&) = delete;

    std::string_view View() const { return {start_, length_}; }

private:
    static constexpr std::size_t TailSize = 1 << 16;

    static int FileWith(const std::string& bytes) {
        const int file = ::memfd_create("tarvel-repeated-text", 0);
        if (file < 0 ||
            ::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            throw std::runtime_error("no memory file for the text");
        }
        return file;
    }

    static void MapAt(char* address, std::size_t size, int file) {
        if (::mmap(address, size, PROT_READ, MAP_SHARED | MAP_FIXED, file, 0) == MAP_FAILED) {
            throw std::runtime_error("cannot map a block of the text");
        }
    }

    std::size_t length_;
    std::size_t mapped_;
    char* start_ = nullptr;
};

} // namespace tarvel
