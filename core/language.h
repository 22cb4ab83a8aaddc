// SPDX-License-Identifier: MIT
#pragma once
// The languages the core speaks: Russian, its tables' own, and English, the window's translation.

#include <optional>
#include <string_view>

namespace tarvel {

enum class Language { Russian, English };

// The language a code names: "ru" or "en"; nothing for any other.
constexpr std::optional<Language> LanguageNamed(std::string_view code) {
    if (code == "ru") {
        return Language::Russian;
    }
    if (code == "en") {
        return Language::English;
    }
    return std::nullopt;
}

} // namespace tarvel
