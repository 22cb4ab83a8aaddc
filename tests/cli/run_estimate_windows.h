// SPDX-License-Identifier: MIT
#pragma once
// tarvel-estimate started on standard streams that have no file name, such as a pipe.

#include "run_estimate.h"

#include <windows.h>

namespace estimate_command {

// Starts the command with `arguments` on the three handles, which must be inheritable.
ProcessId StartWith(const std::vector<std::string>& arguments, HANDLE in, HANDLE out, HANDLE err);

} // namespace estimate_command
