// SPDX-License-Identifier: MIT
#pragma once
// The lines of a byte stream, read in blocks through one buffer of fixed size. A line longer than
// the limit is reported and then skipped without being held, so memory stays bounded whatever the
// input, one endless line included.

#include "rating_error.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace tarvel::cli {

// `text` without one trailing CR, the end of a CRLF line.
std::string_view WithoutCarriageReturn(std::string_view text);

class LineReader {
public:
    // Puts up to `capacity` bytes into `buffer` and returns how many, 0 at the end of the input,
    // or -1 with errno set, as read(2) does.
    using ReadFunction = std::function<std::ptrdiff_t(char* buffer, std::size_t capacity)>;

    enum class Status { Line, TooLong, End, ReadError };
    struct Result {
        Status status;
        // For Status::Line: the line without its LF and one CR before it; valid until the next
        // call.
        std::string_view line;
    };

    explicit LineReader(ReadFunction read, std::size_t maxLength = MaxRatingLineLength);

    // The next line; a UTF-8 byte-order mark at the very start of the input is no part of it.
    Result Next();
    // The errno of the failed read after Status::ReadError.
    int Error() const { return error_; }

private:
    Result Complete(std::string_view line) const;
    Result Ended() const;
    void SkipByteOrderMark();
    bool SkipRestOfLine();
    void Fill();

    ReadFunction read_;
    std::size_t maxLength_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atStart_ = true;
    bool skipping_ = false;
    bool ended_ = false;
    int error_ = 0;
};

} // namespace tarvel::cli
