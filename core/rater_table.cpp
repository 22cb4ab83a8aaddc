// SPDX-License-Identifier: MIT
#include "rater_table.h"

#include "rating_check.h"
#include "table_names.h"

#include <algorithm>
#include <array>

namespace tarvel {
namespace {

// Stripped once from the start of the contents, before the delimiter is chosen, so it never
// becomes part of the first header cell.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Trimmed strips only spaces and tabs; any other whitespace stays in the cell.
constexpr std::string_view Blanks = " \t";
// CellRating checks for this before '-' and '+' because it is a three-byte UTF-8 sequence, not a
// single char.
constexpr std::string_view UnicodeMinus = "\u2212"; // as a spreadsheet may format a negative

// cells always holds at least one string, since an empty line reads as one empty cell.
struct Record {
    std::vector<std::string> cells;
    // Counts every record read, blank ones included, so it is a record number rather than a
    // physical line: a quoted cell spanning lines keeps one number.
    std::size_t row = 0;
    bool closed = true; // false when a quote opened in it is never closed
};

// RFC 4180 records, read one at a time. Line ends are "\r\n", "\n" or a lone "\r"; a quote that
// does not open a cell is kept as text, and text after a closing quote joins the cell, as
// spreadsheets read them.
class RecordReader {
public:
    // The view must outlive the reader; at_ walks it once, start to end, and never goes back.
    RecordReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

    // Starts a fresh record with one empty cell and reads until a line end or the text's end;
    // false only when nothing is left, so a text ending in "\n" yields no trailing empty record.
    bool Next(Record& record) {
        if (at_ >= text_.size())
            return false;
        record.cells.assign(1, std::string());
        record.row = ++row_;
        record.closed = true;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            std::string& cell = record.cells.back();
            // A quote opens a quoted part only as a cell's first character, so `ab"c` keeps its
            // quote as text.
            if (c == '"' && cell.empty() && !quotedBefore_) {
                // An unclosed quote has consumed the whole rest of the text, so this is the
                // record's last cell and closed becomes false.
                record.closed = ReadQuoted(cell);
                quotedBefore_ = true;
            } else if (c == delimiter_) {
                record.cells.emplace_back();
                quotedBefore_ = false;
            } else if (c == '\n' || c == '\r') {
                // Taking the '\n' after a '\r' makes "\r\n" one line end rather than an end
                // followed by an empty record.
                if (c == '\r' && at_ < text_.size() && text_[at_] == '\n')
                    ++at_;
                break;
            } else {
                cell.push_back(c);
            }
        }
        // The flag belongs to a cell and must not carry into the next record's first cell.
        quotedBefore_ = false;
        return true;
    }

private:
    // Reads up to the closing quote, a doubled quote standing for one; false at the text's end.
    bool ReadQuoted(std::string& cell) {
        // Delimiters and line ends met here are kept as cell text.
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c != '"') {
                cell.push_back(c);
            } else if (at_ < text_.size() && text_[at_] == '"') {
                cell.push_back('"');
                ++at_;
            } else {
                return true;
            }
        }
        return false;
    }

    std::string_view text_;
    char delimiter_;
    std::size_t at_ = 0;
    std::size_t row_ = 0;
    // Reset at each delimiter and at each record's end.
    bool quotedBefore_ = false; // the current cell began with a quoted part
};

// Example: " \t3 " gives "3"; a cell of blanks gives an empty view instead of doing arithmetic on
// npos.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Also true for a record with no cells, since all_of over nothing holds.
bool IsBlankRecord(const Record& record) {
    return std::all_of(record.cells.begin(), record.cells.end(),
                       [](const std::string& cell) { return Trimmed(cell).empty(); });
}

// The first line, outside quotes, decides: a tab, else the more frequent of ';' and ','.
char DelimiterOf(std::string_view text) {
    // Example: "name;EI,SN;TF" has two semicolons and one comma, so ';'; a tie, including none of
    // either, gives ','.
    std::size_t commas = 0, semicolons = 0;
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote toggles twice, so its delimiters stay inside the quoted part.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n' || c == '\r')
            break;
        else if (c == '\t')
            return '\t';
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

// A header as it is compared: its letters alone, lower-case, "ё" as "е". Cyrillic capitals are
// two-byte sequences from U+0400 to U+042F, lower-cased by moving them 0x20 or 0x50 code points.
std::string HeaderKey(std::string_view header) {
    std::string key;
    for (std::size_t at = 0; at < header.size(); ++at) {
        const auto c = static_cast<unsigned char>(header[at]);
        // ASCII letters are lower-cased by setting bit 0x20; digits, spaces and punctuation are
        // dropped, so "E-I" and "ei" share one key.
        if (c < 0x80) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                key.push_back(static_cast<char>(c | 0x20));
            continue;
        }
        // Only 0xD0 and 0xD1 lead a Cyrillic letter here; every other non-ASCII byte, including
        // each byte of longer sequences, is skipped, and a lead byte at the very end is dropped.
        if ((c != 0xD0 && c != 0xD1) || at + 1 >= header.size()) {
            continue;
        }
        // Example: "Ё" (D0 81) decodes to 0x0401, moves by 0x50 to 0x0451, then folds to 0x0435,
        // "е".
        char32_t point = (c & 0x1Fu) << 6 | (static_cast<unsigned char>(header[++at]) & 0x3Fu);
        if (point >= 0x0410 && point <= 0x042F)
            point += 0x20;
        else if (point >= 0x0400 && point <= 0x040F)
            point += 0x50;
        if (point == 0x0451) // ё
            point = 0x0435;
        // Other two-byte sequences that land outside this block add nothing to the key.
        if (point < 0x0430 || point > 0x045F)
            continue;
        key.push_back(static_cast<char>(0xC0 | point >> 6));
        key.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
    return key;
}

// A pole's name without what its brackets add: "Процесс (левый)" is also "Процесс".
std::string ShortKey(std::string_view name) {
    // With no " (", find gives npos and substr takes the whole name.
    return HeaderKey(name.substr(0, name.find(" (")));
}

struct TraitKeys {
    // A trait's accepted keys, possibly with duplicates; TraitOfHeader only asks whether a key is
    // present.
    std::array<std::vector<std::string>, TraitCount> ofTrait;
};

TraitKeys MakeTraitKeys() {
    TraitKeys keys;
    for (int trait = 0; trait < TraitCount; ++trait) {
        std::vector<std::string>& own = keys.ofTrait[trait];
        // For each language, each pole in full and shortened, plus each pair joined, so a header
        // naming both poles matches with any punctuation between them.
        own.push_back(HeaderKey(TraitCodes[trait]));
        for (const Language language : {Language::Russian, Language::English}) {
            const TableNames& names = TableNamesIn(language);
            const std::string_view left = names.leftPoles[trait];
            const std::string_view right = names.rightPoles[trait];
            for (const std::string& key :
                 {HeaderKey(left), HeaderKey(right), ShortKey(left), ShortKey(right),
                  HeaderKey(left) + HeaderKey(right), ShortKey(left) + ShortKey(right)})
                own.push_back(key);
        }
    }
    return keys;
}

bool IsNameHeader(std::string_view header) {
    const std::string key = HeaderKey(header);
    return std::any_of(std::begin(NameHeaders), std::end(NameHeaders),
                       [&](std::string_view name) { return HeaderKey(name) == key; });
}

// Where the name and each trait stand in a row.
struct Columns {
    std::size_t name = 0;
    std::array<std::size_t, TraitCount> ofTrait{};
};

// Two modes: if any header names a trait, columns go by name; otherwise the header must be a name
// and TraitCount ratings, read by position. On success columns is filled and nothing is returned.
std::optional<RaterTableFault> MapColumns(const std::vector<std::string>& header,
                                          Columns& columns) {
    constexpr std::size_t None = std::size_t(-1);
    std::array<std::size_t, TraitCount> traitColumn;
    traitColumn.fill(None);
    std::size_t nameColumn = None;
    std::size_t firstOther = None;
    bool anyTraitNamed = false;
    for (std::size_t column = 0; column < header.size(); ++column) {
        const int trait = TraitOfHeader(header[column]);
        if (trait >= 0) {
            // A second column for one trait refuses the whole table rather than picking one.
            if (traitColumn[trait] != None)
                return RaterTableFault{.kind = RaterTableFaultKind::TraitTwice, .trait = trait};
            traitColumn[trait] = column;
            anyTraitNamed = true;
        } else if (nameColumn == None && IsNameHeader(header[column])) {
            nameColumn = column;
        } else if (firstOther == None) {
            firstOther = column;
        }
    }
    if (anyTraitNamed) {
        for (int trait = 0; trait < TraitCount; ++trait) {
            if (traitColumn[trait] == None)
                return RaterTableFault{.kind = RaterTableFaultKind::MissingTrait, .trait = trait};
        }
        // Without a name header, the first column that is neither a trait nor a name becomes the
        // name column.
        if (nameColumn == None)
            nameColumn = firstOther;
        if (nameColumn == None)
            return RaterTableFault{.kind = RaterTableFaultKind::NoNameColumn};
        columns = {nameColumn, traitColumn};
        return std::nullopt;
    }
    if (header.size() != TraitCount + 1)
        return RaterTableFault{.kind = RaterTableFaultKind::ColumnCount,
                               .columnCount = header.size()};
    // Without a name header, column 0 holds the name.
    columns.name = nameColumn == None ? 0 : nameColumn;
    std::size_t column = 0;
    for (int trait = 0; trait < TraitCount; ++trait, ++column) {
        // Traits take columns in order, skipping the name's. Example: with the name at 3, traits 0
        // to 2 take columns 0 to 2, trait 3 takes 4, and trait 14 takes 15.
        column += column == columns.name ? 1 : 0;
        columns.ofTrait[trait] = column;
    }
    return std::nullopt;
}

// The rating in a cell: blank for 0, or a whole number with an optional sign (a hyphen, a plus or
// the minus sign) from -4 to 4.
std::optional<RaterRowFaultKind> CellRating(std::string_view cell, std::int32_t& rating) {
    cell = Trimmed(cell);
    rating = 0;
    // A blank cell is a rating of 0, not a fault.
    if (cell.empty())
        return std::nullopt;
    bool negative = false;
    if (cell.starts_with(UnicodeMinus)) {
        negative = true;
        cell.remove_prefix(UnicodeMinus.size());
    } else if (cell.front() == '-' || cell.front() == '+') {
        negative = cell.front() == '-';
        cell.remove_prefix(1);
    }
    // A sign alone, "2.5", "1 2" or a second sign all end here as NotARating.
    if (cell.empty() ||
        !std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return RaterRowFaultKind::NotARating;
    // Drops leading zeros but keeps the last digit: "007" gives "7", and "000" gives "0" because
    // npos is capped at size minus one.
    cell.remove_prefix(std::min(cell.find_first_not_of('0'), cell.size() - 1));
    // "12" has two significant digits and "5" exceeds MaxRating, so both are out of range; "-0"
    // reads as 0.
    if (cell.size() > 1 || cell.front() - '0' > MaxRating)
        return RaterRowFaultKind::OutOfRange;
    rating = negative ? -(cell.front() - '0') : cell.front() - '0';
    return std::nullopt;
}

// The rater a record holds, or why it holds none.
std::optional<RaterRowFault> ReadRater(const Record& record, const Columns& columns,
                                       std::size_t headerCells, Rater& rater) {
    // Starts as UnclosedQuote and is re-kinded below; row, and shownName when the name cell
    // exists, are set for every kind.
    RaterRowFault fault{.kind = RaterRowFaultKind::UnclosedQuote, .row = record.row};
    if (columns.name < record.cells.size())
        fault.shownName = ShownText(Trimmed(record.cells[columns.name]));
    // Checked before the cell count, since the open quote swallowed the rest of the file into its
    // last cell.
    if (!record.closed)
        return fault;
    // Past this check every index in columns is in range, as MapColumns took them all from a
    // header of this size.
    if (record.cells.size() != headerCells) {
        fault.kind = RaterRowFaultKind::WrongCellCount;
        fault.cellCount = record.cells.size();
        fault.headerCellCount = headerCells;
        return fault;
    }
    // Set before the checks; the caller drops rater on any fault, so partial values never surface.
    rater.name = Trimmed(record.cells[columns.name]);
    rater.row = record.row;
    if (rater.name.empty()) {
        fault.kind = RaterRowFaultKind::NoName;
        return fault;
    }
    for (int trait = 0; trait < TraitCount; ++trait) {
        const std::string& cell = record.cells[columns.ofTrait[trait]];
        // CellRating writes straight into the rater; the first bad cell ends the row.
        if (const std::optional<RaterRowFaultKind> kind = CellRating(cell, rater.ratings[trait])) {
            fault.kind = *kind;
            fault.column = columns.ofTrait[trait] + 1;
            fault.trait = trait;
            fault.shownCell = ShownField(cell);
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace

int TraitOfHeader(std::string_view header) {
    // Built once, on the first call, and shared by every later call.
    static const TraitKeys keys = MakeTraitKeys();
    const std::string key = HeaderKey(header);
    // A header with no letters, such as "#" or "12", never names a trait, whatever the key lists
    // hold.
    if (key.empty())
        return -1;
    // The first trait whose list holds the key wins, so a key shared by two traits names the lower
    // one.
    for (int trait = 0; trait < TraitCount; ++trait) {
        const std::vector<std::string>& own = keys.ofTrait[trait];
        if (std::find(own.begin(), own.end(), key) != own.end())
            return trait;
    }
    return -1;
}

bool IsRaterTable(std::string_view contents) {
    // Any of the three characters anywhere counts, not only in a first line.
    return contents.find_first_of(",;\t") != std::string_view::npos;
}

RaterTable ReadRaterTable(std::string_view contents) {
    RaterTable table;
    // One NUL byte anywhere refuses the whole table before any parsing.
    if (contents.find('\0') != std::string_view::npos) {
        table.fault = RaterTableFault{.kind = RaterTableFaultKind::NotTextFile};
        return table;
    }
    if (contents.starts_with(ByteOrderMark))
        contents.remove_prefix(ByteOrderMark.size());
    // One delimiter, taken from the first line after the mark is gone, holds for every record.
    RecordReader reader(contents, DelimiterOf(contents));
    Record header;
    // Skips leading blank records; stops on the first non-blank one, or at the end with the last
    // record read, which may be blank.
    while (reader.Next(header) && IsBlankRecord(header)) {
    }
    // Empty contents leave header with no cells, and all-blank contents leave a blank record; both
    // are NoHeader.
    if (header.cells.empty() || IsBlankRecord(header)) {
        table.fault = RaterTableFault{.kind = RaterTableFaultKind::NoHeader};
        return table;
    }
    Columns columns;
    if (std::optional<RaterTableFault> fault = MapColumns(header.cells, columns)) {
        table.fault = std::move(fault);
        return table;
    }
    Record record;
    while (reader.Next(record)) {
        // An unclosed record is never skipped as blank, so a stray quote at the end is still
        // reported.
        if (record.closed && IsBlankRecord(record))
            continue;
        Rater rater;
        // Each record goes either to raters or to rowFaults, both in file order.
        if (std::optional<RaterRowFault> fault =
                ReadRater(record, columns, header.cells.size(), rater))
            table.rowFaults.push_back(std::move(*fault));
        else
            table.raters.push_back(std::move(rater));
    }
    return table;
}

} // namespace tarvel
