// SPDX-License-Identifier: MIT
#pragma once
// A table of raters as survey tools and spreadsheets export it: CSV or TSV with a header row, one
// row per rater, a name column and fifteen rating columns, either in trait order or headed by the
// traits' codes or pole names in any order. A bad row is set aside with its reason and the others
// are read; rater_fault_wording.h words the faults.

#include "rating_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

struct Rater {
    std::string name;
    RatingArray ratings{};
    std::size_t row = 0; // the record in the file, the header being row 1
};

enum class RaterRowFaultKind {
    NotARating,     // a cell that is not a whole number
    OutOfRange,     // a whole number beyond -4 to 4
    WrongCellCount, // more or fewer cells than the header has
    NoName,         // an empty name cell
    UnclosedQuote,  // a quoted cell that the file never closes, which swallows the rest
};

struct RaterRowFault {
    RaterRowFaultKind kind;
    std::size_t row = 0;
    std::string shownName{}; // the row's name as a message may show it (see ShownText)
    // For a bad cell: its column, from 1, the trait it rates, and its text as a message shows it.
    std::size_t column = 0;
    int trait = 0;
    std::string shownCell{};
    // For a wrong number of cells.
    std::size_t cellCount = 0;
    std::size_t headerCellCount = 0;

    friend bool operator==(const RaterRowFault&, const RaterRowFault&) = default;
};

enum class RaterTableFaultKind {
    NotTextFile,  // a NUL byte, which no text file holds
    NoHeader,     // nothing but blank lines
    NoNameColumn, // every column is a trait's
    ColumnCount,  // no column named after a trait, and not a name and fifteen ratings
    MissingTrait, // some columns named after traits, but not this one
    TraitTwice,   // two columns named after this trait
};

struct RaterTableFault {
    RaterTableFaultKind kind;
    int trait = 0;               // for MissingTrait and TraitTwice
    std::size_t columnCount = 0; // for ColumnCount

    friend bool operator==(const RaterTableFault&, const RaterTableFault&) = default;
};

struct RaterTable {
    std::vector<Rater> raters;
    std::vector<RaterRowFault> rowFaults; // in row order
    std::optional<RaterTableFault> fault; // the table cannot be read at all; nothing else is set
};

// The header cells that head the name column, compared as trait headers are.
inline constexpr std::string_view NameHeaders[] = {"name", "rater", "имя", "оценщик"};

// A header row starts with a byte-order mark or not; cells are separated by tabs when the header
// holds one, else by semicolons when it holds more of them than commas, else by commas, and may be
// quoted as RFC 4180 says. Blank lines are skipped; empty rating cells are 0.
RaterTable ReadRaterTable(std::string_view contents);

// Whether the contents are a table rather than a ratings file: a rating text never holds a
// comma, a semicolon or a tab.
bool IsRaterTable(std::string_view contents);

// The trait a header cell names: its code ("EI"), either pole's name in English or Russian
// ("Introversion", "Интроверсия"), or both ("Extraversion–Introversion"), in any case and with any
// punctuation; -1 for none.
int TraitOfHeader(std::string_view header);

} // namespace tarvel
