// SPDX-License-Identifier: MIT
#pragma once
// The whole domain knowledge of the tool: the sixteen types, the fifteen traits with their poles,
// the pole of every type on every trait, the 840 trait bases and the weight of each confidence
// step.

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvel {

inline constexpr int TypeCount = 16;
inline constexpr int TraitCount = 15;
inline constexpr int BaseTraitCount = 4;
inline constexpr int BasisSize = 4;
inline constexpr int BasisCount = 840;
inline constexpr int MaxRating = 4;
inline constexpr int TypeNameCapacity = 30; // characters

// The two values of TraitMatrix.
inline constexpr int LeftPole = 0;
inline constexpr int RightPole = 1;

using Basis = std::array<std::int32_t, BasisSize>;

inline constexpr std::array<std::string_view, TypeCount> TypeNames = {
    "Дон Кихот, ENTP",   "Дюма, ISFP",           "Гюго, ESFJ",     "Робеспьер, INTJ",
    "Гамлет, ENFJ",      "Максим Горький, ISTJ", "Жуков, ESTP",    "Есенин, INFP",
    "Джек Лондон, ENTJ", "Драйзер, ISFJ",        "Наполеон, ESFP", "Бальзак, INTP",
    "Штирлиц, ESTJ",     "Достоевский, INFJ",    "Гексли, ENFP",   "Габен, ISTP",
};

inline constexpr std::array<std::string_view, TraitCount> LeftPoleNames = {
    "Экстраверсия", "Интуиция",         "Мышление",    "Иррациональность", "Беспечность",
    "Уступчивость", "Статика",          "Демократизм", "Тактика",          "Конструктивизм",
    "Позитивизм",   "Рассудительность", "Веселость",   "Процесс (левый)",  "Квестим",
};

inline constexpr std::array<std::string_view, TraitCount> RightPoleNames = {
    "Интроверсия", "Сенсорика",     "Эмоции",        "Рациональность",     "Предусмотрительность",
    "Упрямство",   "Динамика",      "Аристократизм", "Стратегия",          "Эмотивность",
    "Негативизм",  "Решительность", "Серьезность",   "Результат (правый)", "Деклатим",
};

// TraitMatrix[trait][type]: 0 when the type has the trait's left pole, 1 for the right pole.
inline constexpr std::array<std::array<std::int32_t, TypeCount>, TraitCount> TraitMatrix = {{
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1},
    {0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0},
    {0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0},
    {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0},
    {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1},
    {0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1},
    {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1},
    {0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0},
    {0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0},
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1},
    {0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0},
}};

// Every set of four traits that tells all sixteen types apart, ascending within a row, rows in
// colexicographic order.
extern const std::array<Basis, BasisCount> BasisTable;

// ConfidenceWeight[m - 1] is the factor a rating of magnitude m gives every type with the rated
// pole; a type with the other pole gets 1 - weight. 0.5612 is the tool's own choice, not a typo for
// 0.5625.
inline constexpr std::array<double, MaxRating> ConfidenceWeight = {0.5612, 0.625, 0.75, 1.0};

constexpr double WeightOfMagnitude(int magnitude) {
    return ConfidenceWeight[magnitude - 1];
}

} // namespace tarvel
