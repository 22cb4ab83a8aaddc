// SPDX-License-Identifier: MIT
#pragma once
// The fifteen traits in field order with their poles, and the sixteen types with their numbers
// and codes, as --help lists them for a script's author.

#include "table_names.h"

#include <string>

namespace tarvel::cli {

std::string TableListing(Language language);

} // namespace tarvel::cli
