// SPDX-License-Identifier: MIT
#pragma once
// A rating as the window and the page show it beside a pole: "+2", "−3" with the minus sign
// (U+2212, not a hyphen), "0".

#include <string_view>

namespace tarvel {

// For a rating from -4 to 4, in UTF-8.
std::string_view SignedRatingText(int rating);

} // namespace tarvel
