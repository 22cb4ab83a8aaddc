// SPDX-License-Identifier: MIT
#include "signed_rating.h"

#include "typology_tables.h"

#include <array>

namespace tarvel {

std::string_view SignedRatingText(int rating) {
    static constexpr std::array<std::string_view, 2 * MaxRating + 1> texts = {
        "\u22124", "\u22123", "\u22122", "\u22121", "0", "+1", "+2", "+3", "+4"};
    // A rating of -4 takes index 0 and +4 takes index 8. Outside that range, at() throws
    // std::out_of_range.
    return texts.at(static_cast<std::size_t>(rating + MaxRating));
}

} // namespace tarvel
