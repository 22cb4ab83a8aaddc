// SPDX-License-Identifier: MIT
#pragma once
// The UTF-8 byte-order mark that Notepad, PowerShell and many other Windows programs write at the
// start of a text. Every reader of rating texts takes an input through WithoutByteOrderMark, so a
// file, a paste, a link, standard input and an argument all read the same; anywhere else the mark
// is a fault that the check names.

#include <string_view>

namespace tarvel {

inline constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

// `input` without the byte-order mark at its start, if it has one.
constexpr std::string_view WithoutByteOrderMark(std::string_view input) {
    if (input.starts_with(ByteOrderMark)) {
        input.remove_prefix(ByteOrderMark.size());
    }
    return input;
}

} // namespace tarvel
