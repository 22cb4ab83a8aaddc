// SPDX-License-Identifier: MIT
#pragma once
// The rows of reader_cases.tsv: byte-order marks and invisible characters that the window's
// reader, the page's core and tarvel-estimate must each take or refuse alike.

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace reader_cases {

// The ratings each row that is taken holds.
inline const std::string TakenRatings = "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0";

struct ReaderCase {
    std::string name;
    std::string input; // one line, without a line end
    std::string fault; // in English; empty where the ratings are taken
};

// The input column's "\xNN" escapes as the bytes they stand for.
inline std::string Unescaped(const std::string& escaped) {
    std::string bytes;
    for (std::size_t index = 0; index < escaped.size(); ++index) {
        if (escaped.compare(index, 2, "\\x") == 0 && index + 4 <= escaped.size()) {
            bytes += static_cast<char>(std::stoi(escaped.substr(index + 2, 2), nullptr, 16));
            index += 3;
        } else {
            bytes += escaped[index];
        }
    }
    return bytes;
}

inline std::vector<ReaderCase> ReadCases(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<ReaderCase> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            throw std::runtime_error(path + ": a row without three columns: " + line);
        cases.push_back({line.substr(0, first),
                         Unescaped(line.substr(first + 1, second - first - 1)),
                         line.substr(second + 1)});
    }
    return cases;
}

} // namespace reader_cases
