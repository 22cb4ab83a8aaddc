// SPDX-License-Identifier: MIT
#include "rating_text.h"

#include <algorithm>
#include <charconv>

namespace tarvel {

std::string ComposeRatingText(const RatingArray& ratings) {
    std::string text;
    text.reserve(MaxRatingTextLength + 1);
    for (const std::int32_t rating : ratings) {
        text += std::to_string(rating);
        text += RatingDelimiter;
    }
    text.pop_back();
    return text;
}

void NextField(std::string_view source, char delimiter, int& position, std::string& more,
               std::string& field) {
    more.clear();
    const auto length = static_cast<std::int64_t>(source.size());
    if (position > length) {
        ++position;
        field.clear();
        return;
    }
    const auto start = static_cast<std::size_t>(std::max(position, 1) - 1);
    const std::size_t end = source.find(delimiter, start);
    if (end == std::string_view::npos) {
        more.assign(source.substr(start));
        field = more;
        position = static_cast<int>(length + 2);
        return;
    }
    more.assign(source.substr(start, end - start));
    field = more;
    position = static_cast<int>(end + 2);
    if (more.empty()) {
        more = "empty";
    }
}

std::int32_t FieldRating(std::string_view field) {
    const std::size_t digits = field.find_first_not_of(' ');
    if (digits == std::string_view::npos) {
        return 0;
    }
    field.remove_prefix(digits);
    if (field.size() > 1 && field.front() == '+' && field[1] != '-') {
        field.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (end != field.data() + field.size()) {
        return 0;
    }
    if (error == std::errc::result_out_of_range) {
        return field.front() == '-' ? -MaxRating : MaxRating;
    }
    return error == std::errc{} ? std::clamp(value, -MaxRating, MaxRating) : 0;
}

} // namespace tarvel
