// SPDX-License-Identifier: MIT
// The line reader must give the lines that splitting the whole input at LF gives; the strict check
// must accept exactly the texts of fifteen "|"-separated integers from -4 to 4, pass them to the
// estimator as those ratings, and name the others in a short message without a raw control byte,
// which the table and JSON reports keep whole.

#include "command_line_checks.h"

#include "estimator.h"
#include "fuzz_require.h"
#include "json_report.h"
#include "line_reader.h"
#include "rating_check.h"
#include "rating_error_wording.h"
#include "tsv_report.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::fuzz {
namespace {

// What a reader hands out for one line: the line, or nothing for a line over the limit.
using LineOrTooLong = std::optional<std::string>;

// The whole input split at LF, less a byte-order mark at its start and one CR at each line's end.
std::vector<LineOrTooLong> PlainLines(std::string_view input, std::size_t limit) {
    if (input.starts_with("\xef\xbb\xbf")) {
        input.remove_prefix(3);
    }
    std::vector<LineOrTooLong> lines;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string line(input.substr(0, end));
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line.size() <= limit ? LineOrTooLong(line) : std::nullopt);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return lines;
}

std::vector<LineOrTooLong> ReaderLines(std::string_view input, std::size_t limit,
                                       std::size_t piece) {
    std::size_t offset = 0;
    const std::size_t largestAsk = limit + 1 + (std::size_t{1} << 16);
    cli::LineReader reader(
        [&](char* buffer, std::size_t capacity) {
            FUZZ_REQUIRE(capacity > 0 && capacity <= largestAsk);
            const std::size_t count = std::min({piece, capacity, input.size() - offset});
            std::memcpy(buffer, input.data() + offset, count);
            offset += count;
            return static_cast<std::ptrdiff_t>(count);
        },
        limit);
    std::vector<LineOrTooLong> lines;
    for (;;) {
        const cli::LineReader::Result next = reader.Next();
        FUZZ_REQUIRE(next.status != cli::LineReader::Status::ReadError);
        if (next.status == cli::LineReader::Status::End) {
            return lines;
        }
        if (next.status == cli::LineReader::Status::TooLong) {
            lines.emplace_back(std::nullopt);
        } else {
            FUZZ_REQUIRE(next.line.size() <= limit);
            lines.emplace_back(std::string(next.line));
        }
    }
}

// The ratings of a strict rating text, read digit by digit; nothing for any other text.
std::optional<RatingArray> PlainRatings(std::string_view text) {
    RatingArray ratings{};
    std::size_t count = 0;
    for (;;) {
        const std::size_t end = std::min(text.find('|'), text.size());
        std::string_view field = text.substr(0, end);
        if (count == ratings.size()) {
            return std::nullopt;
        }
        const bool negative = field.starts_with('-');
        if (negative || field.starts_with('+')) {
            field.remove_prefix(1);
        }
        if (field.empty()) {
            return std::nullopt;
        }
        std::int32_t value = 0;
        for (const char c : field) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = std::min(value * 10 + (c - '0'), MaxRating + 1);
        }
        if (value > MaxRating) {
            return std::nullopt;
        }
        ratings[count++] = negative ? -value : value;
        if (end == text.size()) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return count == ratings.size() ? std::optional(ratings) : std::nullopt;
}

// No byte a terminal acts on: no C0 control, no DEL, no C1 control (in UTF-8, 0xc2 0x80-0x9f).
void CheckSafeMessage(const std::string& message) {
    for (std::size_t index = 0; index < message.size(); ++index) {
        const auto c = static_cast<unsigned char>(message[index]);
        FUZZ_REQUIRE(c >= 0x20 && c != 0x7f);
        if (c == 0xc2 && index + 1 < message.size()) {
            const auto next = static_cast<unsigned char>(message[index + 1]);
            FUZZ_REQUIRE(next < 0x80 || next > 0x9f);
        }
    }
    // Forty characters of at most four bytes, each shown as four escapes at worst, the ellipsis and
    // the words around them.
    FUZZ_REQUIRE(message.size() <= 40 * 4 * 4 + 3 + 96);
}

// Well-formed UTF-8 only: no stray continuation, cut-off, overlong or surrogate sequence.
bool IsUtf8(std::string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        const auto lead = static_cast<unsigned char>(text[index]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xc2 ? 0
                                   : lead < 0xe0 ? 2
                                   : lead < 0xf0 ? 3
                                   : lead < 0xf5 ? 4
                                                 : 0;
        if (length == 0 || index + length > text.size()) {
            return false;
        }
        char32_t value = length == 1 ? lead : lead & (0x7fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[index + k]);
            if ((next & 0xc0u) != 0x80) {
                return false;
            }
            value = value << 6 | (next & 0x3fu);
        }
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < smallest[length] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) {
            return false;
        }
        index += length;
    }
    return true;
}

// A rejected text keeps the table's twenty cells on one line, and its JSON object is one line of
// UTF-8 whose error string ends at the closing quote, with no raw control character, as RFC 8259
// asks.
void CheckRejectionReports(const std::string& message) {
    std::string row;
    cli::AppendTsvRejection(18, message, row);
    FUZZ_REQUIRE(std::count(row.begin(), row.end(), '\t') == 19);
    FUZZ_REQUIRE(row.find('\n') == row.size() - 1);
    std::string object;
    cli::AppendJsonRejection(18, message, object);
    constexpr std::string_view start = "{\"input\": 18, \"error\": \"";
    constexpr std::string_view end = "\"}\n";
    FUZZ_REQUIRE(object.starts_with(start) && object.ends_with(end) && IsUtf8(object));
    const std::string_view string(object.data() + start.size(),
                                  object.size() - start.size() - end.size());
    for (std::size_t index = 0; index < string.size(); ++index) {
        FUZZ_REQUIRE(static_cast<unsigned char>(string[index]) >= 0x20 && string[index] != '"');
        if (string[index] == '\\') {
            ++index;
            FUZZ_REQUIRE(index < string.size() &&
                         std::string_view("\"\\u").find(string[index]) != std::string_view::npos);
        }
    }
}

void CheckStrictReading(std::string_view text) {
    const std::optional<RatingError> error = CheckRatingText(text);
    const std::optional<RatingArray> plain = PlainRatings(text);
    FUZZ_REQUIRE(error.has_value() != plain.has_value());
    if (error) {
        const std::string message = WordRatingError(*error, WordingIn(Language::English));
        CheckSafeMessage(message);
        CheckRejectionReports(message);
        return;
    }
    TypeEstimator estimator;
    ResultList resultList;
    estimator.EstimateTypes(text, resultList);
    FUZZ_REQUIRE(estimator.Ratings() == *plain);
}

} // namespace

void CheckCommandLine(std::string_view bytes) {
    CheckStrictReading(bytes);
    // The program's own limit, and one that rating texts themselves cross.
    const std::size_t piece = 1 + bytes.size() % 5;
    for (const std::size_t limit : {MaxRatingLineLength, 16 + bytes.size() % 40}) {
        const std::vector<LineOrTooLong> lines = ReaderLines(bytes, limit, piece);
        FUZZ_REQUIRE(lines == PlainLines(bytes, limit));
        for (const LineOrTooLong& line : lines) {
            if (line) {
                CheckStrictReading(*line);
            }
        }
    }
}

} // namespace tarvel::fuzz
