// SPDX-License-Identifier: MIT
// The blocks as memory files mapped side by side into one reserved range.
#include "repeated_text.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace tarvel {
namespace {

// Returns a descriptor of an anonymous memory file holding bytes; a short write counts as failure.
int FileWith(const std::string& bytes) {
    const int file = ::memfd_create("tarvel-repeated-text", 0);
    if (file < 0 ||
        ::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("no memory file for the text");
    }
    return file;
}

void MapAt(char* address, std::size_t size, int file) {
    if (::mmap(address, size, PROT_READ, MAP_SHARED | MAP_FIXED, file, 0) == MAP_FAILED) {
        throw std::runtime_error("cannot map a block of the text");
    }
}

} // namespace

void RepeatedText::Map(const std::string& block, const std::string& tailPage) {
    const std::size_t mapped = blocks_ * BlockSize + TailSize;
    // Reserves inaccessible address space without committing memory, so the views below land side
    // by side inside it.
    void* range =
        ::mmap(nullptr, mapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED) {
        throw std::runtime_error("no address range for the text");
    }
    start_ = static_cast<char*>(range);
    const int blockFile = FileWith(block);
    for (std::size_t index = 0; index < blocks_; ++index) {
        // All blocks map the same file at offset 0, so gigabytes of text take one block of memory.
        MapAt(start_ + index * BlockSize, BlockSize, blockFile);
    }
    ::close(blockFile);
    const int tailFile = FileWith(tailPage);
    // The tail page follows the last block, which makes View's range contiguous.
    MapAt(start_ + blocks_ * BlockSize, TailSize, tailFile);
    ::close(tailFile);
}

// Unmapping the whole reserved range drops the block views and the tail together.
RepeatedText::~RepeatedText() {
    ::munmap(start_, blocks_ * BlockSize + TailSize);
}

} // namespace tarvel
