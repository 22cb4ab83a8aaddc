// SPDX-License-Identifier: MIT
#pragma once
// The two presets that fill the sliders from types instead of from a person's judgement: one
// type's poles, or the poles that several types share.

#include "rating_text.h"

#include <span>

namespace tarvel {

// Every trait at full confidence in the type's pole.
RatingArray TypePreset(int type);

// Every trait at full confidence in the pole all the given types share, and at 0 where they differ;
// all at 0 when no type is given.
RatingArray CombinationPreset(std::span<const int> types);

} // namespace tarvel
