// SPDX-License-Identifier: MIT
#pragma once
// The words for a RatingError, held once. The Russian texts below are the sources the window
// translates through Qt (the build writes them out as marks for lupdate); the core speaks them in
// Russian and in the English of the window's translation, so tarvel-estimate, tarvel's command
// line, the page and the window say the same of the same text.

#include "language.h"
#include "rating_error.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvel {

// The translation context of the texts below.
inline constexpr char RatingErrorContext[] = "RatingErrorText";

// The faults; "%1" and "%2" stand for the field's number and its shown text, for the number of
// fields or for the longest line.
inline constexpr std::string_view NotANumberText = "поле %1 «%2» — не целое число";
inline constexpr std::string_view OutOfRangeText = "поле %1 «%2» — не оценка от −4 до 4";
inline constexpr std::string_view EmptyFieldText = "поле %1 пустое";
inline constexpr std::string_view FieldCountText = "полей: %1, а нужно 15";
inline constexpr std::string_view LineTooLongText = "строка длиннее %1 байт";
inline constexpr std::string_view SecondRatingTextText =
    "второй текст оценок, а в файле он должен быть один";
inline constexpr std::string_view NoRatingTextText = "текста оценок нет";
inline constexpr std::string_view NotTextFileText = "это не текстовый файл";
inline constexpr std::string_view ByteOrderMarkText =
    "поле %1 «%2» содержит метку порядка байтов, а она бывает только в начале текста";
// Where the fault is: "%1" the line's or argument's number, "%2" the fault.
inline constexpr std::string_view OnLineText = "строка %1: %2";
inline constexpr std::string_view OnArgumentText = "аргумент %1: %2";

// Every text above, for the marks lupdate reads.
inline constexpr std::array RatingErrorTexts = {
    NotANumberText,    OutOfRangeText,       EmptyFieldText,   FieldCountText,
    LineTooLongText,   SecondRatingTextText, NoRatingTextText, NotTextFileText,
    ByteOrderMarkText, OnLineText,           OnArgumentText,
};

// A front end's words for one of the texts above, which are literals and so end in a null
// character: its translation, or the Russian as it stands.
using Wording = std::string (*)(std::string_view text);

// The words of a language of the core: Russian as it stands, English from the window's
// translation.
Wording WordingIn(Language language);

// "строка 3: поле 7 «abc» — не целое число" in the given words.
std::string WordRatingError(const RatingError& error, Wording wording);

// Where a refused text stands in a command's input.
enum class InputPlace { Line, Argument };

// "строка 3: <fault>", "аргумент 2: <fault>" in the given words.
std::string WordInputPlace(InputPlace place, std::size_t number, std::string_view fault,
                           Wording wording);

} // namespace tarvel
