// SPDX-License-Identifier: MIT
#pragma once
// The words the system itself gives a failure in, which Qt passes on as they are: a message that
// tells the system's reason is checked for these words on each system.

#include <QString>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

// A file that is not there, opened for reading.
inline QString MissingFileWords() {
#ifdef _WIN32
    return qt_error_string(ERROR_FILE_NOT_FOUND);
#else
    return qt_error_string(ENOENT);
#endif
}

// A file written into a folder that is not there.
inline QString MissingFolderWords() {
#ifdef _WIN32
    return qt_error_string(ERROR_PATH_NOT_FOUND);
#else
    return qt_error_string(ENOENT);
#endif
}
