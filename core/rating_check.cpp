// SPDX-License-Identifier: MIT
#include "rating_check.h"

#include "rating_text.h"
#include "typology_tables.h"

#include <algorithm>
#include <cctype>

namespace tarvel {
namespace {

bool IsRating(std::string_view field) {
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        field.remove_prefix(1);
    }
    if (field.empty() || !std::all_of(field.begin(), field.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return false;
    }
    const std::size_t significant = std::min(field.find_first_not_of('0'), field.size() - 1);
    field.remove_prefix(significant);
    return field.size() == 1 && field.front() - '0' <= MaxRating;
}

} // namespace

std::optional<std::string> RatingTextError(std::string_view text) {
    int fieldNumber = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(RatingDelimiter, start), text.size());
        const std::string_view field = text.substr(start, end - start);
        ++fieldNumber;
        if (fieldNumber <= TraitCount && !IsRating(field)) {
            return "field " + std::to_string(fieldNumber) + " \"" + std::string(field) +
                   "\" is not a rating from -4 to 4";
        }
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    if (fieldNumber != TraitCount) {
        return std::to_string(fieldNumber) + " fields, not the " + std::to_string(TraitCount) +
               " ratings separated by \"|\"";
    }
    return std::nullopt;
}

} // namespace tarvel
