// SPDX-License-Identifier: MIT
#pragma once
// What the core's wordings share. Each table of texts is Russian, held once in the core and marked
// for the window's translation under a context of its own; the core speaks it as it stands or in
// the finished English of translations/tarvel_en.ts, which the build takes into the core.

#include "language.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvel {

// A Russian text of the translation context `context` in `language`.
std::string_view InLanguage(std::string_view context, std::string_view russian, Language language);

// `format` with each "%1", "%2"… replaced in one pass by the values in turn, as Qt's arg() with
// several arguments does, so that a value holding "%2" stays as it is.
std::string Filled(std::string_view format, std::initializer_list<std::string_view> values);

} // namespace tarvel
