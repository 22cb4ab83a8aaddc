// SPDX-License-Identifier: MIT
// The blocks as page-file sections whose views are placed side by side in a free address range.
// Windows reserves no range for views to be mapped into (short of the placeholder calls of newer
// versions), so the range is found free, released and filled; should another thread take part of
// it meanwhile, the views made so far go and another range is tried.
#include "repeated_text.h"

#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace tarvel {
namespace {

HANDLE SectionWith(const std::string& bytes) {
    HANDLE section = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE,
                                          static_cast<DWORD>(bytes.size() >> 32),
                                          static_cast<DWORD>(bytes.size()), nullptr);
    void* view = section ? ::MapViewOfFile(section, FILE_MAP_WRITE, 0, 0, bytes.size()) : nullptr;
    if (view == nullptr) {
        throw std::runtime_error("no memory section for the text");
    }
    std::memcpy(view, bytes.data(), bytes.size());
    ::UnmapViewOfFile(view);
    return section;
}

} // namespace

void RepeatedText::Map(const std::string& block, const std::string& tailPage) {
    const std::size_t mapped = blocks_ * BlockSize + TailSize;
    HANDLE blockSection = SectionWith(block);
    HANDLE tailSection = SectionWith(tailPage);
    for (int attempt = 0; attempt < 10 && start_ == nullptr; ++attempt) {
        char* range =
            static_cast<char*>(::VirtualAlloc(nullptr, mapped, MEM_RESERVE, PAGE_NOACCESS));
        if (range == nullptr) {
            break;
        }
        ::VirtualFree(range, 0, MEM_RELEASE);
        std::size_t placed = 0;
        while (placed < blocks_ && ::MapViewOfFileEx(blockSection, FILE_MAP_READ, 0, 0, BlockSize,
                                                     range + placed * BlockSize) != nullptr) {
            ++placed;
        }
        if (placed == blocks_ && ::MapViewOfFileEx(tailSection, FILE_MAP_READ, 0, 0, TailSize,
                                                   range + placed * BlockSize) != nullptr) {
            start_ = range;
            break;
        }
        while (placed > 0) {
            --placed;
            ::UnmapViewOfFile(range + placed * BlockSize);
        }
    }
    ::CloseHandle(blockSection);
    ::CloseHandle(tailSection);
    if (start_ == nullptr) {
        throw std::runtime_error("no address range for the text");
    }
}

RepeatedText::~RepeatedText() {
    for (std::size_t index = 0; index <= blocks_; ++index) {
        ::UnmapViewOfFile(start_ + index * BlockSize);
    }
}

} // namespace tarvel
