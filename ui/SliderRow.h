// SPDX-License-Identifier: MIT
#pragma once
// The fifteen sliders of the trait rows, in trait order, as the window's commands hold them.

#include "typology_tables.h"

#include <array>

class QAbstractSlider;

using TSliderRow = std::array<QAbstractSlider*, tarvel::TraitCount>;
