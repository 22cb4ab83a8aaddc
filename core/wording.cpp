// SPDX-License-Identifier: MIT
#include "wording.h"

#include "english_translation.h"

namespace tarvel {

std::string_view InLanguage(std::string_view context, std::string_view russian, Language language) {
    return language == Language::English ? EnglishTranslation(context, russian) : russian;
}

std::string Filled(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t index = 0; index < format.size(); ++index) {
        const char next = index + 1 < format.size() ? format[index + 1] : '\0';
        const auto value = static_cast<std::size_t>(next - '1');
        // Only "%1" to "%9" with a value at that index is replaced. A "%" before anything else, or
        // "%3" with only two values, is copied as it is.
        if (format[index] == '%' && next >= '1' && value < values.size()) {
            filled += values.begin()[value];
            // This skips the digit. Values are appended without being scanned again.
            ++index;
        } else {
            filled += format[index];
        }
    }
    return filled;
}

} // namespace tarvel
