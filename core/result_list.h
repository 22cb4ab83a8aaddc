// SPDX-License-Identifier: MIT
#pragma once
// The estimate as the window lists it: one entry per type with a positive score, kept sorted by its
// percentage.

#include "typology_tables.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tarvel {

inline constexpr std::size_t PercentTextLength = 3;
inline constexpr int MaxPercentage = 100;

// "%3d" of every whole percentage from 0 to MaxPercentage: the number right-aligned with blanks.
inline constexpr auto PercentTexts = [] {
    std::array<std::array<char, PercentTextLength>, MaxPercentage + 1> texts{};
    for (int percent = 0; percent <= MaxPercentage; ++percent) {
        std::array<char, PercentTextLength>& text = texts[percent];
        text.fill(' ');
        std::size_t digit = text.size();
        for (int rest = percent; digit == text.size() || rest > 0; rest /= 10)
            text[--digit] = static_cast<char>('0' + rest % 10);
    }
    return texts;
}();

struct ResultEntry {
    int Percentage = 0; // whole, from 0 to MaxPercentage
    int Type = 0;

    // The percentage as the list shows it, "%3d".
    std::string_view Text() const { return {PercentTexts[Percentage].data(), PercentTextLength}; }
};

// Ascending by percentage, which is the order of their texts, since a blank sorts before any
// digit; an entry whose percentage equals existing ones goes before all of them. Holds at most one
// entry per type.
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

// The type chosen in the list, after the list was filled anew: a type that left the list is no
// longer chosen.
std::optional<int> KeptChoice(const ResultList& list, std::optional<int> chosen);

} // namespace tarvel
