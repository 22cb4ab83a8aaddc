// SPDX-License-Identifier: MIT
#pragma once
// The words for what a table of raters cannot give, held once, for the window and tarvel-estimate
// alike: "строка 7 (Вера): столбец 3 «x» — не оценка от −4 до 4", "нет строки заголовка". The
// Russian texts are the window's translation sources; the English is their finished translation,
// taken from tarvel_en.ts by the build.

#include "language.h"
#include "rater_table.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvel {

// The translation context of the texts below.
inline constexpr char RaterFaultContext[] = "RaterFiles";

// Every text below, "%1" and so on standing for what is filled in.
namespace rater_fault_words {
// A row by its number and, where it has one, its name.
inline constexpr std::string_view Row = "строка %1";
inline constexpr std::string_view NamedRow = "строка %1 (%2)";
// A row's faults, "%1" standing for the row.
inline constexpr std::string_view NotARating = "%1: столбец %2 «%3» — не оценка от −4 до 4";
inline constexpr std::string_view CellCount = "%1: ячеек %2, а в заголовке %3";
inline constexpr std::string_view NoName = "%1: нет имени";
inline constexpr std::string_view UnclosedQuote = "%1: кавычка не закрыта";
// The faults of a whole table; one that is no text file is worded as a ratings file is.
inline constexpr std::string_view NoHeader = "нет строки заголовка";
inline constexpr std::string_view NoNameColumn = "нет столбца с именами";
inline constexpr std::string_view ColumnCount =
    "столбцов %1, а не имя и 15 оценок, и ни один не назван по признаку";
inline constexpr std::string_view MissingTrait = "нет столбца признака %1";
inline constexpr std::string_view TraitTwice = "два столбца признака %1";
inline constexpr std::array<std::string_view, 11> All = {
    Row,      NamedRow,     NotARating,  CellCount,    NoName,    UnclosedQuote,
    NoHeader, NoNameColumn, ColumnCount, MissingTrait, TraitTwice};
} // namespace rater_fault_words

// "строка 7 (Вера)", or "строка 7" for a row whose name is empty.
std::string WordRaterRow(std::size_t row, std::string_view shownName, Language language);

// "строка 7 (Вера): столбец 3 «x» — не оценка от −4 до 4".
std::string WordRaterRowFault(const RaterRowFault& fault, Language language);

// "нет столбца признака EI".
std::string WordRaterTableFault(const RaterTableFault& fault, Language language);

} // namespace tarvel
