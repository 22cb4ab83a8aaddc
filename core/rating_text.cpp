// SPDX-License-Identifier: MIT
#include "rating_text.h"

#include <algorithm>

namespace tarvel {

std::string ComposeRatingText(const RatingArray& ratings) {
    std::string text;
    // The loop puts a delimiter after every field, one more than the text keeps, hence the + 1.
    text.reserve(MaxRatingTextLength + 1);
    for (const std::int32_t rating : ratings) {
        text += std::to_string(rating);
        text += RatingDelimiter;
    }
    // Drops the delimiter after the last field.
    text.pop_back();
    return text;
}

void NextField(std::string_view source, char delimiter, std::size_t& position, std::string& more,
               std::string& field) {
    more.clear();
    const std::size_t length = source.size();
    if (position > length) {
        ++position;
        field.clear();
        return;
    }
    // A position of 0 reads as 1. Splitting "a||b" from 1 gives "a" and position 3, then an empty
    // field marked "empty" and position 4, then "b" and position 6.
    const std::size_t start = std::max<std::size_t>(position, 1) - 1;
    const std::size_t end = source.find(delimiter, start);
    if (end == std::string_view::npos) {
        more.assign(source.substr(start));
        field = more;
        position = length + 2;
        return;
    }
    more.assign(source.substr(start, end - start));
    field = more;
    position = end + 2;
    if (more.empty()) {
        more = "empty";
    }
}

std::int32_t FieldRating(std::string_view field) {
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty()) {
        return 0;
    }
    // Leading zeros are skipped rather than converted: a field may hold any number of them.
    field.remove_prefix(std::min(field.find_first_not_of('0'), field.size() - 1));
    if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    // Without leading zeros, two or more digits mean at least 10 and clamp: "-0007" gives -4, and
    // "12" gives 4.
    const std::int32_t magnitude =
        field.size() == 1 ? std::min<std::int32_t>(field.front() - '0', MaxRating) : MaxRating;
    return negative ? -magnitude : magnitude;
}

} // namespace tarvel
