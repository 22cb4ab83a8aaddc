// SPDX-License-Identifier: MIT
#pragma once
// Checks of NextField on arbitrary text, delimiter and start position.

#include <string_view>

namespace tarvel::fuzz {

// Splits `bytes` with "|" from position 1, as the estimator does, and also splits the bytes after
// the first two with a delimiter and a start position drawn from those two; every call must keep
// NextField's contract and the fields must put the text back together.
void CheckSplitting(std::string_view bytes);

} // namespace tarvel::fuzz
