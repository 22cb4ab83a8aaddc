// SPDX-License-Identifier: MIT
#include "json_report.h"

#include "report_cells.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tarvel::cli {
namespace {

constexpr std::string_view TypeKey = "{\"type\": ";
constexpr std::string_view CodeKey = ", \"code\": ";
constexpr std::string_view NameKey = ", \"name\": ";
constexpr std::string_view PercentKey = ", \"percent\": ";
constexpr std::size_t TypeNumberLength = 2;
constexpr std::size_t CodeLength = 4;
constexpr std::size_t Quotes = 2;

// What every type's object holds before its percentage, made once per language in a block of
// fixed size: {"type": 1, "code": "ISFP", "name": "Дюма, ISFP", "percent":
// Copying a whole block is one fixed-size copy, the bytes past the prefix being overwritten by
// what follows. The names hold nothing that JSON escapes, so they take no more room quoted.
constexpr std::size_t PrefixBlock = 96;
static_assert(TypeKey.size() + TypeNumberLength + CodeKey.size() + CodeLength + Quotes +
                  NameKey.size() + MaxTypeNameBytes + Quotes + PercentKey.size() <=
              PrefixBlock);

using TypePrefix = FixedText<PrefixBlock>;
using TypePrefixes = std::array<TypePrefix, TypeCount>;

TypePrefixes MakeTypePrefixes(Language language) {
    TypePrefixes prefixes;
    for (int type = 0; type < TypeCount; ++type) {
        std::string prefix(TypeKey);
        prefix += std::to_string(type);
        prefix += CodeKey;
        AppendJsonString(TypeCode(type), prefix);
        prefix += NameKey;
        AppendJsonString(TableNamesIn(language).types[type], prefix);
        prefix += PercentKey;
        std::copy(prefix.begin(), prefix.end(), prefixes[type].text.begin());
        prefixes[type].length = prefix.size();
    }
    return prefixes;
}

const TypePrefixes& TypePrefixesIn(Language language) {
    static const TypePrefixes russian = MakeTypePrefixes(Language::Russian);
    static const TypePrefixes english = MakeTypePrefixes(Language::English);
    return language == Language::English ? english : russian;
}

constexpr char InputKey[] = "{\"input\": ";
constexpr char RatingsKey[] = ", \"ratings\": [";
constexpr char BasesKey[] = "], \"bases\": ";
constexpr char TypesKey[] = ", \"types\": [";
constexpr char ObjectEnd[] = "]}\n";
// A type's percentage and the end of its object, and the separator from the next, which the last
// takes back.
constexpr std::size_t PercentBlock = 8;
constexpr std::array<FixedText<PercentBlock>, MaxPercentage + 1> PercentEnds =
    PercentTexts<PercentBlock>("", "}, ");
constexpr std::size_t TypeSeparatorLength = 2;

// A literal written whole, without its null character, in a copy of fixed size.
template <std::size_t Size> char* WriteText(char* next, const char (&text)[Size]) {
    std::memcpy(next, text, Size - 1);
    return next + Size - 1;
}

// Everything of an estimate's object but its types.
constexpr std::size_t FrameLength = sizeof InputKey + MaxNumberLength + sizeof RatingsKey +
                                    MaxRatingTextLength + sizeof BasesKey + MaxNumberLength +
                                    sizeof TypesKey + sizeof ObjectEnd;
constexpr std::size_t TypeRoom = PrefixBlock + PercentBlock;

} // namespace

const std::size_t MaxJsonEstimateLength = FrameLength + TypeCount * TypeRoom;

char* WriteJsonEstimate(char* next, long input, const RatingArray& ratings,
                        const ResultList& resultList, std::int32_t influencingBases,
                        Language language) {
    next = WriteText(next, InputKey);
    next = WriteNumber(next, input);
    return WriteJsonEstimateAfterInput(next, ratings, resultList, influencingBases, language);
}

void AppendJsonNamedEstimate(std::string_view input, const RatingArray& ratings,
                             const ResultList& resultList, std::int32_t influencingBases,
                             Language language, std::string& out) {
    out += InputKey;
    AppendJsonString(input, out);
    const std::size_t held = out.size();
    out.resize(held + MaxJsonEstimateLength);
    char* const end = WriteJsonEstimateAfterInput(out.data() + held, ratings, resultList,
                                                  influencingBases, language);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

char* WriteJsonEstimateAfterInput(char* next, const RatingArray& ratings,
                                  const ResultList& resultList, std::int32_t influencingBases,
                                  Language language) {
    const TypePrefixes& prefixes = TypePrefixesIn(language);
    next = WriteText(next, RatingsKey);
    next = WriteRatings(next, ratings, ',');
    next = WriteText(next, BasesKey);
    next = WriteNumber(next, influencingBases);
    next = WriteText(next, TypesKey);
    // Most probable first, as the window lists them.
    for (auto entry = resultList.end(); entry != resultList.begin();) {
        --entry;
        next = prefixes[entry->Type].WriteAt(next);
        next = PercentEnds[entry->Percentage].WriteAt(next);
    }
    if (!resultList.empty()) {
        next -= TypeSeparatorLength;
    }
    return WriteText(next, ObjectEnd);
}

void AppendJsonRejection(long input, std::string_view reason, std::string& out) {
    AppendJsonNamedRejection(std::to_string(input), reason, out, false);
}

void AppendJsonNamedRejection(std::string_view input, std::string_view reason, std::string& out,
                              bool quoted) {
    out += InputKey;
    if (quoted)
        AppendJsonString(input, out);
    else
        out += input;
    out += ", \"error\": ";
    AppendJsonString(reason, out);
    out += "}\n";
}

void AppendJsonString(std::string_view text, std::string& out) {
    constexpr std::string_view hex = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += hex[static_cast<unsigned char>(c) >> 4];
            out += hex[c & 0x0f];
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace tarvel::cli
