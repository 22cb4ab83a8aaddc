// SPDX-License-Identifier: MIT
#include "rater_files.h"

#include "rater_fault_wording.h"
#include "rating_check.h"
#include "rating_error_wording.h"
#include "ratings_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tarvel::cli {
namespace {

// The whole file, or the system's reason why it cannot be read. The path is UTF-8, which a
// filesystem path from char8_t takes as such on every system.
std::optional<std::string> ReadFile(const char* path, std::string& reason) {
    const std::filesystem::path file(reinterpret_cast<const char8_t*>(path));
    std::error_code error;
    // A directory is named as such before any open; when the check itself fails it returns false,
    // and the open below gives the reason.
    if (std::filesystem::is_directory(file, error)) {
        reason = std::strerror(EISDIR);
        return std::nullopt;
    }
    // Cleared so that a stale errno is not reported; an open that fails without setting it is
    // reported as ENOENT.
    errno = 0;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        reason = std::strerror(errno != 0 ? errno : ENOENT);
        return std::nullopt;
    }
    std::string contents{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // Only badbit counts as failure; reaching the end of the file is the normal end of the copy.
    if (stream.bad()) {
        reason = std::strerror(errno != 0 ? errno : EIO);
        return std::nullopt;
    }
    return contents;
}

void AddTable(std::string_view contents, const std::string& shownPath, Language messages,
              std::vector<RaterEntry>& entries) {
    RaterTable table = ReadRaterTable(contents);
    // An unreadable table becomes one entry named by its path, with no ratings and a reason
    // prefixed by that path.
    if (table.fault) {
        entries.push_back(
            {shownPath, {}, shownPath + ": " + WordRaterTableFault(*table.fault, messages)});
        return;
    }
    // The rows and the faults, each in row order, merged into the file's order.
    auto fault = table.rowFaults.begin();
    // Raters and row faults are each in row order and fault persists between calls, so each fault
    // is emitted once: raters at rows 2 and 5 with a fault at row 3 give row 2, fault 3, row 5.
    const auto addFaultsBefore = [&](std::size_t row) {
        for (; fault != table.rowFaults.end() && fault->row < row; ++fault) {
            // A faulty row without a name is named by its row number.
            std::string name = fault->shownName.empty() ? WordRaterRow(fault->row, {}, messages)
                                                        : fault->shownName;
            entries.push_back(
                {std::move(name), {}, shownPath + ": " + WordRaterRowFault(*fault, messages)});
        }
    };
    for (Rater& rater : table.raters) {
        addFaultsBefore(rater.row);
        entries.push_back({std::move(rater.name), rater.ratings, {}});
    }
    // The largest size_t is past every row, so this emits the faults after the last rater.
    addFaultsBefore(std::size_t(-1));
}

void AddRatingsFile(std::string_view contents, const std::string& shownPath, Language messages,
                    std::vector<RaterEntry>& entries) {
    const RatingsReading reading = ReadRatingsText(contents);
    if (reading.ratings)
        entries.push_back({shownPath, reading.ratings, {}});
    else
        entries.push_back(
            {shownPath,
             {},
             shownPath + ": " + WordRatingError(*reading.error, WordingIn(messages))});
}

} // namespace

std::vector<RaterEntry> ReadRaterFiles(std::span<const char* const> paths, RaterFileKind kind,
                                       Language messages) {
    std::vector<RaterEntry> entries;
    for (const char* path : paths) {
        const std::string shownPath = ShownText(path);
        std::string reason;
        const std::optional<std::string> contents = ReadFile(path, reason);
        if (!contents) {
            // An unreadable file still gets its entry, with the system's reason, and the next path
            // is read.
            entries.push_back({shownPath, {}, shownPath + ": " + reason});
            continue;
        }
        // Unless the caller fixed the kind, the contents decide between a table and a ratings
        // file.
        const bool table = kind == RaterFileKind::Table ||
                           (kind == RaterFileKind::AsItHolds && IsRaterTable(*contents));
        if (table)
            AddTable(*contents, shownPath, messages, entries);
        else
            AddRatingsFile(*contents, shownPath, messages, entries);
    }
    return entries;
}

} // namespace tarvel::cli
