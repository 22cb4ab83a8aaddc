// SPDX-License-Identifier: MIT
#pragma once
// The reports held back for one write to standard output. Its room is made once and reused, so a
// report is written straight into it without the room being cleared byte by byte first.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvel::cli {

class ReportBuffer {
public:
    // Room for at least `size` bytes after what is held; write into it and pass the end of what
    // was written to Commit.
    char* Room(std::size_t size);
    void Commit(const char* end) { held_ = static_cast<std::size_t>(end - storage_.data()); }
    void Append(std::string_view text);

    std::string_view Held() const { return {storage_.data(), held_}; }
    void Clear() { held_ = 0; }

private:
    std::string storage_;
    std::size_t held_ = 0;
};

} // namespace tarvel::cli
