// SPDX-License-Identifier: MIT
#include "ratings_file.h"

#include "byte_order_mark.h"
#include "rating_check.h"

namespace tarvel {
namespace {

bool IsBlank(std::string_view line) {
    // A line of only spaces, tabs and carriage returns, or an empty one, counts as blank.
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Takes the next line off `text`, without its "\n" or "\r\n".
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a newline, the rest is the line and text ends empty.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Only one carriage return before the newline is removed.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// The fields of a text that passed the check.
RatingArray CheckedRatings(std::string_view text) {
    RatingArray ratings{};
    for (std::int32_t& rating : ratings) {
        const std::size_t end = text.find(RatingDelimiter);
        // Once text runs out, each later field reads as an empty one, which FieldRating makes 0.
        rating = FieldRating(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return ratings;
}

// The ratings of one line, or why it holds none: as tarvel-estimate judges a line.
RatingsReading ReadLine(std::string_view line) {
    // Length is checked before content, so an overlong line reports LineTooLong whatever it holds.
    if (line.size() > MaxRatingLineLength) {
        return {std::nullopt, RatingError{.kind = RatingErrorKind::LineTooLong}};
    }
    if (std::optional<RatingError> error = CheckRatingText(line)) {
        return {std::nullopt, std::move(error)};
    }
    return {CheckedRatings(line), {}};
}

// A second non-blank line; one that holds a byte-order mark is named for the mark, since the line
// may show nothing else.
RatingError SecondTextError(std::string_view line, std::size_t number) {
    if (line.find(ByteOrderMark) != std::string_view::npos) {
        if (std::optional<RatingError> error = CheckRatingText(line);
            error && error->kind == RatingErrorKind::ByteOrderMark) {
            error->line = number;
            return *error;
        }
    }
    return {.kind = RatingErrorKind::SecondRatingText, .line = number};
}

} // namespace

RatingsReading ReadRatingText(std::string_view text) {
    return ReadLine(WithoutByteOrderMark(text));
}

RatingsReading ReadRatingsText(std::string_view contents) {
    // A NUL byte anywhere refuses the whole contents, before the byte-order mark is looked at.
    if (contents.find('\0') != std::string_view::npos) {
        return {std::nullopt, RatingError{.kind = RatingErrorKind::NotTextFile}};
    }
    contents = WithoutByteOrderMark(contents);
    std::optional<RatingsReading> reading;
    std::size_t textLine = 0;
    // number counts blank lines too, so a reported line number matches the file's own.
    for (std::size_t number = 1; !contents.empty(); ++number) {
        const std::string_view line = TakeLine(contents);
        if (line.size() > MaxRatingLineLength) {
            return {std::nullopt,
                    RatingError{.kind = RatingErrorKind::LineTooLong, .line = number}};
        }
        if (IsBlank(line)) {
            continue;
        }
        // The first text line's own fault waits until the whole file is read, so an overlong or
        // second non-blank line later is reported instead.
        if (reading) {
            return {std::nullopt, SecondTextError(line, number)};
        }
        reading = ReadLine(line);
        textLine = number;
    }
    if (!reading) {
        return {std::nullopt, RatingError{.kind = RatingErrorKind::NoRatingText}};
    }
    if (reading->error) {
        // ReadLine does not know its line number, so the line is named here.
        reading->error->line = textLine;
    }
    return std::move(*reading);
}

RatingsReading ReadFirstRatingText(std::string_view text) {
    text = WithoutByteOrderMark(text);
    // Lines after the first non-blank one are never taken, so their length is not checked.
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (!IsBlank(line)) {
            return ReadLine(line);
        }
    }
    return {std::nullopt, RatingError{.kind = RatingErrorKind::NoRatingText}};
}

std::string RatingsFileText(const RatingArray& ratings) {
    // The single newline that ends the file.
    return ComposeRatingText(ratings) + '\n';
}

} // namespace tarvel
