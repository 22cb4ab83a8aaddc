// SPDX-License-Identifier: MIT
#pragma once
// The estimate as the window lists it: one entry per type with a positive score, kept sorted by its
// percentage text.

#include "typology_tables.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace tarvel {

inline constexpr std::size_t PercentTextLength = 3;

struct ResultEntry {
    std::array<char, PercentTextLength> Percent{}; // a whole percentage right-aligned with blanks
    int Type = 0;

    std::string_view Text() const { return {Percent.data(), Percent.size()}; }
};

// Ascending by text (a blank sorts before any digit, so this is the numeric order); an entry whose
// text equals existing ones goes before all of them. Holds at most one entry per type.
class ResultList {
public:
    void Clear() { count_ = 0; }
    void Add(const ResultEntry& entry);
    // The list that Clear() and then Add() of each entry in turn would give, in a fixed number of
    // steps however many of the texts are equal.
    void Assign(std::span<const ResultEntry> entriesInAddingOrder);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ResultEntry& operator[](std::size_t index) const { return entries_[index]; }
    const ResultEntry* begin() const { return entries_.data(); }
    const ResultEntry* end() const { return entries_.data() + count_; }

private:
    std::array<ResultEntry, TypeCount> entries_{};
    std::size_t count_ = 0;
};

} // namespace tarvel
