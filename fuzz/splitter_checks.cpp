// SPDX-License-Identifier: MIT
// What every NextField call must give, and what a run of calls until `more` comes back empty must
// give, for any text, delimiter and start position from 1 to past the end.

#include "splitter_checks.h"

#include "fuzz_require.h"
#include "rating_text.h"

#include <cstddef>
#include <string>

namespace tarvel::fuzz {
namespace {

// One call: the field is the text from `position` up to the next delimiter or the end, and
// `position` moves just past that delimiter, or to the length + 2 at the end, or one on when it
// already was past the end.
void CheckCall(std::string_view source, char delimiter, std::size_t& position, std::string& more,
               std::string& field) {
    const std::size_t before = position;
    NextField(source, delimiter, position, more, field);
    const std::size_t length = source.size();

    FUZZ_REQUIRE(position > before);
    FUZZ_REQUIRE(field.find(delimiter) == std::string::npos);
    if (before > length) {
        FUZZ_REQUIRE(position == before + 1);
        FUZZ_REQUIRE(more.empty() && field.empty());
        return;
    }
    const std::size_t start = before - 1;
    FUZZ_REQUIRE(source.substr(start, field.size()) == field);
    FUZZ_REQUIRE(!more.empty());
    FUZZ_REQUIRE(more == field || (field.empty() && more == "empty"));
    const std::size_t end = start + field.size();
    if (end == source.size()) {
        FUZZ_REQUIRE(position == length + 2);
    } else {
        FUZZ_REQUIRE(source[end] == delimiter);
        FUZZ_REQUIRE(position == end + 2);
    }
}

// Calls until `more` comes back empty; the fields joined by the delimiter give the text from
// `start` on, less a delimiter at its very end, which yields no empty last field.
void CheckRun(std::string_view source, char delimiter, std::size_t start) {
    std::size_t position = start;
    std::string more;
    std::string field;
    std::string joined;
    std::size_t fields = 0;
    for (;;) {
        CheckCall(source, delimiter, position, more, field);
        if (more.empty()) {
            break;
        }
        if (fields > 0) {
            joined += delimiter;
        }
        joined += field;
        ++fields;
        // Every field but the last ends at a delimiter, so a run cannot outlast the text.
        FUZZ_REQUIRE(fields <= source.size() + 1);
    }
    FUZZ_REQUIRE(position > source.size());

    std::string_view rest = start <= source.size() ? source.substr(start - 1) : std::string_view{};
    if (!rest.empty() && rest.back() == delimiter) {
        rest.remove_suffix(1);
        FUZZ_REQUIRE(fields > 0);
    }
    FUZZ_REQUIRE(joined == rest);
    FUZZ_REQUIRE(fields > 0 || rest.empty());
}

} // namespace

void CheckSplitting(std::string_view bytes) {
    CheckRun(bytes, RatingDelimiter, 1);
    if (bytes.size() < 2) {
        return;
    }
    const char delimiter = bytes[0];
    const std::string_view source = bytes.substr(2);
    // From the first character to two past the end, the positions a run itself passes through.
    const std::size_t start = 1 + static_cast<unsigned char>(bytes[1]) % (source.size() + 3);
    CheckRun(source, delimiter, start);
}

} // namespace tarvel::fuzz
