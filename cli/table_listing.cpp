// SPDX-License-Identifier: MIT
#include "table_listing.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tarvel::cli {
namespace {

// Characters, not bytes: the names are UTF-8 and line up in columns on a terminal.
std::size_t Width(std::string_view text) {
    // Only bytes of the form 10xxxxxx continue a UTF-8 character, so every other byte starts one.
    // For example, "é" is 0xC3 0xA9 and has width 1.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

void AppendPadded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    // The min keeps a text wider than `width` from wrapping the unsigned subtraction: it gets no
    // padding at all.
    out.append(width - std::min(width, Width(text)), ' ');
}

void AppendRightAligned(std::string& out, int number, std::size_t width) {
    const std::string text = std::to_string(number);
    out.append(width - std::min(width, text.size()), ' ');
    out += text;
}

} // namespace

std::string TableListing(Language language) {
    const TableNames& names = TableNamesIn(language);
    constexpr std::string_view leftHeading = "left pole (-)";
    // The left column is as wide as the widest of its heading and every left pole in this
    // language. Two spaces follow it, so the right poles line up.
    std::size_t leftWidth = Width(leftHeading);
    for (const std::string_view pole : names.leftPoles) {
        leftWidth = std::max(leftWidth, Width(pole));
    }
    std::string out =
        "The fields of a rating text, one per trait: a rating from -4 to -1 leans to\n"
        "the left pole, from 1 to 4 to the right pole, and 0 leaves the trait unrated.\n"
        "  field  ";
    AppendPadded(out, leftHeading, leftWidth + 2);
    out += "right pole (+)\n";
    for (int trait = 0; trait < TraitCount; ++trait) {
        // Seven columns right-align the field number under "  field", followed by the same two
        // spaces as the heading. Fields count from 1.
        AppendRightAligned(out, trait + 1, 7);
        out += "  ";
        AppendPadded(out, names.leftPoles[trait], leftWidth + 2);
        out += names.rightPoles[trait];
        out += '\n';
    }
    out += "\nThe types, numbered as in --format=json, with the codes that head the columns of\n"
           "--format=tsv:\n";
    for (int type = 0; type < TypeCount; ++type) {
        // Unlike the fields, types count from 0, matching their numbers in --format=json.
        AppendRightAligned(out, type, 4);
        out += "  ";
        out += TypeCode(type);
        out += "  ";
        out += names.types[type];
        out += '\n';
    }
    return out;
}

} // namespace tarvel::cli
