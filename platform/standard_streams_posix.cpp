// SPDX-License-Identifier: MIT
// POSIX streams are bytes already, and a program keeps the terminal it was started from.
#include "standard_streams.h"

namespace tarvel::platform {

void UseStandardStreamsAsBytes() {}

void LetGoOfParentConsole() {}

} // namespace tarvel::platform
