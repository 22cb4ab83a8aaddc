// SPDX-License-Identifier: MIT
#pragma once
// The standard streams as both programs write them on every system: bytes passed on unchanged,
// UTF-8 with LF line ends, reaching the console the program was started from.

namespace tarvel::platform {

// Brings the standard streams to those conventions where the system has others.
void UseStandardStreamsAsBytes();

// A windowed program past its command line lets go of a console it borrowed from the program
// that started it, so that closing that console does not end the window.
void LetGoOfParentConsole();

} // namespace tarvel::platform
