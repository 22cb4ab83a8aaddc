// SPDX-License-Identifier: MIT
#pragma once
// The finished English of the window's translation for the contexts the core speaks, which the
// build takes from translations/tarvel_en.ts. Only the core's own sources include this.

#include <string_view>

namespace tarvel {

struct Translation {
    std::string_view context;
    std::string_view source;
    std::string_view english;
};

inline constexpr Translation Translations[] = {
#include "english_texts.inc"
};

// The English of a source text; empty when the translation has none finished.
constexpr std::string_view EnglishTranslation(std::string_view context, std::string_view source) {
    for (const Translation& translation : Translations) {
        if (translation.context == context && translation.source == source) {
            return translation.english;
        }
    }
    return {};
}

// Whether every text of a table has its finished English in the context.
template <typename Texts>
constexpr bool AllTranslated(std::string_view context, const Texts& texts) {
    for (const std::string_view text : texts) {
        if (EnglishTranslation(context, text).empty()) {
            return false;
        }
    }
    return true;
}

} // namespace tarvel
