// SPDX-License-Identifier: MIT
#pragma once
// The command line in UTF-8, as a C program gets it on Linux.

namespace tarvel::platform {

// Replaces `argc` and `argv`, where the system hands a C program its arguments in another
// encoding, by the same arguments in UTF-8 that live as long as the process. Not for a Qt
// application, which reads the wide command line itself when argv is the one it was given.
void UseUtf8Arguments(int& argc, char**& argv);

} // namespace tarvel::platform
