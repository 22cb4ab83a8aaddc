// SPDX-License-Identifier: MIT
// POSIX arguments are bytes, which a UTF-8 locale makes UTF-8.
#include "utf8_arguments.h"

namespace tarvel::platform {

void UseUtf8Arguments(int&, char**&) {}

} // namespace tarvel::platform
