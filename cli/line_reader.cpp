// SPDX-License-Identifier: MIT
#include "line_reader.h"

#include "byte_order_mark.h"

#include <cerrno>
#include <cstring>

namespace tarvel::cli {
namespace {

// Each read asks for at least this much, so a long input takes few system calls.
constexpr std::size_t BlockSize = 1 << 16;

} // namespace

std::string_view WithoutCarriageReturn(std::string_view text) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    return text;
}

// Room for a line of the longest length, its CR and a whole block behind it.
LineReader::LineReader(ReadFunction read, std::size_t maxLength)
    : read_(std::move(read)), maxLength_(maxLength), capacity_(maxLength + 1 + BlockSize),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)) {}

LineReader::Result LineReader::Next() {
    if (skipping_ && !SkipRestOfLine()) {
        return Ended();
    }
    if (atStart_) {
        SkipByteOrderMark();
    }
    for (;;) {
        const char* first = buffer_.get() + begin_;
        const std::size_t size = end_ - begin_;
        if (const void* newline = std::memchr(first, '\n', size)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - first);
            begin_ += length + 1;
            return Complete({first, length});
        }
        if (size > maxLength_ + 1) {
            // Even a CR and an LF next cannot bring it back under the limit.
            skipping_ = true;
            begin_ = end_ = 0;
            return {Status::TooLong, {}};
        }
        if (ended_) {
            if (size == 0 || error_ != 0) {
                return Ended();
            }
            begin_ = end_;
            return Complete({first, size});
        }
        Fill();
    }
}

LineReader::Result LineReader::Complete(std::string_view line) const {
    line = WithoutCarriageReturn(line);
    return line.size() > maxLength_ ? Result{Status::TooLong, {}} : Result{Status::Line, line};
}

LineReader::Result LineReader::Ended() const {
    return {error_ != 0 ? Status::ReadError : Status::End, {}};
}

void LineReader::SkipByteOrderMark() {
    atStart_ = false;
    while (end_ - begin_ < ByteOrderMark.size() && !ended_) {
        Fill();
    }
    const std::string_view start(buffer_.get() + begin_, end_ - begin_);
    begin_ += start.size() - WithoutByteOrderMark(start).size();
}

// Drops what is left of a line that was too long, block by block; false when the input ends first.
bool LineReader::SkipRestOfLine() {
    for (;;) {
        const char* first = buffer_.get() + begin_;
        if (const void* newline = std::memchr(first, '\n', end_ - begin_)) {
            begin_ += static_cast<std::size_t>(static_cast<const char*>(newline) - first) + 1;
            skipping_ = false;
            return true;
        }
        begin_ = end_ = 0;
        if (ended_) {
            return false;
        }
        Fill();
    }
}

// Moves the unfinished line to the front of the buffer and reads behind it.
void LineReader::Fill() {
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    std::ptrdiff_t count = 0;
    do {
        count = read_(buffer_.get() + end_, capacity_ - end_);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        error_ = errno;
    }
    if (count <= 0) {
        ended_ = true;
        return;
    }
    end_ += static_cast<std::size_t>(count);
}

} // namespace tarvel::cli
