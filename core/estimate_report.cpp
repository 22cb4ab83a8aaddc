// SPDX-License-Identifier: MIT
#include "estimate_report.h"

#include <algorithm>
#include <cstring>

namespace tarvel {
namespace {

// "<name>\t" of every type in a block of fixed size: copying a whole block is one fixed-size copy,
// the bytes past the prefix being overwritten by what follows.
constexpr std::size_t PrefixBlock = 48;
// The block must hold the longest type name plus its tab, which MakeLinePrefixes writes at index
// name.size().
static_assert(PrefixBlock >= MaxTypeNameBytes + 1);

struct LinePrefix {
    std::array<char, PrefixBlock> text{};
    std::size_t length = 0;
};

using LinePrefixes = std::array<LinePrefix, TypeCount>;

// Value-initialised, so each block's bytes past its prefix stay zero.
LinePrefixes MakeLinePrefixes(Language language) {
    LinePrefixes prefixes{};
    for (int type = 0; type < TypeCount; ++type) {
        const std::string_view name = TableNamesIn(language).types[type];
        LinePrefix& prefix = prefixes[type];
        std::copy(name.begin(), name.end(), prefix.text.begin());
        prefix.text[name.size()] = '\t';
        prefix.length = name.size() + 1;
    }
    return prefixes;
}

// Each table is built on its first call and then kept; any language but English gets the Russian
// one.
const LinePrefixes& LinePrefixesIn(Language language) {
    static const LinePrefixes russian = MakeLinePrefixes(Language::Russian);
    static const LinePrefixes english = MakeLinePrefixes(Language::English);
    return language == Language::English ? english : russian;
}

constexpr std::string_view LineEnd = "%\n";

} // namespace

// Each line is counted at a whole PrefixBlock, since WriteReport copies the full block, plus the
// widest counter text and the two closing newlines.
std::size_t MaxReportLength(Language language) {
    // The counter's number has at most as many digits as the number of all bases.
    return TypeCount * (PrefixBlock + PercentTextLength + LineEnd.size()) +
           InfluencingBasesText(BasisCount, language).size() + 2;
}

char* WriteReport(char* next, const ResultList& resultList, std::int32_t influencingBases,
                  Language language) {
    const std::string& counter = InfluencingBasesText(influencingBases, language);
    const LinePrefixes& prefixes = LinePrefixesIn(language);
    // Walks from the list's end back to its begin, so lines come out in the reverse of the list's
    // stored order.
    for (auto entry = resultList.end(); entry != resultList.begin();) {
        --entry;
        const LinePrefix& prefix = prefixes[entry->Type];
        // The whole block is copied but next advances only by the prefix length, so the percent
        // text overwrites the block's tail.
        std::memcpy(next, prefix.text.data(), PrefixBlock);
        next += prefix.length;
        std::memcpy(next, entry->Text().data(), PercentTextLength);
        next += PercentTextLength;
        std::memcpy(next, LineEnd.data(), LineEnd.size());
        next += LineEnd.size();
    }
    std::memcpy(next, counter.data(), counter.size());
    next += counter.size();
    *next++ = '\n';
    *next++ = '\n';
    return next;
}

void AppendReport(const ResultList& resultList, std::int32_t influencingBases, Language language,
                  std::string& out) {
    const std::size_t start = out.size();
    // Grows the string to the largest report, writes in place, then shrinks it to the bytes
    // actually written.
    out.resize(start + MaxReportLength(language));
    char* const end = WriteReport(out.data() + start, resultList, influencingBases, language);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

} // namespace tarvel
