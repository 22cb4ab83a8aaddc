// SPDX-License-Identifier: MIT
#include "estimate_report.h"

#include "estimator.h"
#include "typology_tables.h"

#include <cstring>

namespace tarvel {
namespace {

// "<name>\t" of every type in a block of fixed size: copying a whole block is one fixed-size copy,
// the bytes past the prefix being overwritten by what follows.
constexpr std::size_t PrefixBlock = 48;

struct LinePrefix {
    std::array<char, PrefixBlock> text{};
    std::size_t length = 0;
};

constexpr std::array<LinePrefix, TypeCount> MakeLinePrefixes() {
    std::array<LinePrefix, TypeCount> prefixes{};
    for (int type = 0; type < TypeCount; ++type) {
        const std::string_view name = TypeNames[type];
        LinePrefix& prefix = prefixes[type];
        for (const char c : name) {
            prefix.text[prefix.length++] = c;
        }
        prefix.text[prefix.length++] = '\t';
    }
    return prefixes;
}

constexpr std::array<LinePrefix, TypeCount> LinePrefixes = MakeLinePrefixes();

constexpr bool PrefixesFit() {
    for (const std::string_view name : TypeNames) {
        if (name.size() + 1 > PrefixBlock) {
            return false;
        }
    }
    return true;
}
static_assert(PrefixesFit());

constexpr std::string_view LineEnd = "%\n";

} // namespace

void AppendReport(const ResultList& resultList, std::int32_t influencingBases, std::string& out) {
    const std::string& counter = InfluencingBasesText(influencingBases);
    const std::size_t start = out.size();
    // Room for every line written as whole blocks, cut to the bytes written at the end.
    out.resize(start + resultList.size() * (PrefixBlock + PercentTextLength + LineEnd.size()) +
               counter.size() + 2);
    char* next = out.data() + start;
    for (auto entry = resultList.end(); entry != resultList.begin();) {
        --entry;
        const LinePrefix& prefix = LinePrefixes[entry->Type];
        std::memcpy(next, prefix.text.data(), PrefixBlock);
        next += prefix.length;
        std::memcpy(next, entry->Percent.data(), PercentTextLength);
        next += PercentTextLength;
        std::memcpy(next, LineEnd.data(), LineEnd.size());
        next += LineEnd.size();
    }
    std::memcpy(next, counter.data(), counter.size());
    next += counter.size();
    *next++ = '\n';
    *next++ = '\n';
    out.resize(static_cast<std::size_t>(next - out.data()));
}

} // namespace tarvel
