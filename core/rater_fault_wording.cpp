// SPDX-License-Identifier: MIT
#include "rater_fault_wording.h"

#include "english_translation.h"
#include "rating_error_wording.h"
#include "table_names.h"
#include "wording.h"

namespace tarvel {
namespace {

// Checked while compiling: all eleven texts of rater_fault_words::All must have a non-empty
// English under RaterFaultContext, or the build stops.
static_assert(AllTranslated(RaterFaultContext, rater_fault_words::All),
              "every text of a table's faults needs its finished English in "
              "translations/tarvel_en.ts");

// Binds the raters' context; the one text from the ratings errors is fetched with its own context
// in WordRaterTableFault.
std::string_view InLanguage(std::string_view russian, Language language) {
    return tarvel::InLanguage(RaterFaultContext, russian, language);
}

} // namespace

std::string WordRaterRow(std::size_t row, std::string_view shownName, Language language) {
    namespace words = rater_fault_words;
    const std::string number = std::to_string(row);
    // An empty shown name gives "строка 7"; otherwise the name follows in brackets, "строка 7
    // (Вера)".
    return shownName.empty() ? Filled(InLanguage(words::Row, language), {number})
                             : Filled(InLanguage(words::NamedRow, language), {number, shownName});
}

std::string WordRaterRowFault(const RaterRowFault& fault, Language language) {
    namespace words = rater_fault_words;
    const std::string row = WordRaterRow(fault.row, fault.shownName, language);
    switch (fault.kind) {
    // Both kinds share one text, which shows the column number and the cell as shown.
    case RaterRowFaultKind::NotARating:
    case RaterRowFaultKind::OutOfRange:
        return Filled(InLanguage(words::NotARating, language),
                      {row, std::to_string(fault.column), fault.shownCell});
    case RaterRowFaultKind::WrongCellCount:
        // The row's cell count is filled in first, the header's second.
        return Filled(
            InLanguage(words::CellCount, language),
            {row, std::to_string(fault.cellCount), std::to_string(fault.headerCellCount)});
    case RaterRowFaultKind::NoName:
        return Filled(InLanguage(words::NoName, language), {row});
    case RaterRowFaultKind::UnclosedQuote:
        break;
    }
    // UnclosedQuote arrives here through its break, as does any kind the switch does not list.
    return Filled(InLanguage(words::UnclosedQuote, language), {row});
}

std::string WordRaterTableFault(const RaterTableFault& fault, Language language) {
    namespace words = rater_fault_words;
    // TraitCodes is indexed with fault.trait for every kind, including those whose text names no
    // trait.
    const std::string_view trait = TraitCodes[fault.trait];
    switch (fault.kind) {
    case RaterTableFaultKind::NotTextFile:
        // A file that is no text file is worded exactly as a ratings file would be.
        return std::string(tarvel::InLanguage(RatingErrorContext, NotTextFileText, language));
    case RaterTableFaultKind::NoHeader:
        return std::string(InLanguage(words::NoHeader, language));
    case RaterTableFaultKind::NoNameColumn:
        return std::string(InLanguage(words::NoNameColumn, language));
    case RaterTableFaultKind::ColumnCount:
        return Filled(InLanguage(words::ColumnCount, language),
                      {std::to_string(fault.columnCount)});
    case RaterTableFaultKind::MissingTrait:
        return Filled(InLanguage(words::MissingTrait, language), {trait});
    case RaterTableFaultKind::TraitTwice:
        break;
    }
    return Filled(InLanguage(words::TraitTwice, language), {trait});
}

} // namespace tarvel
