// SPDX-License-Identifier: MIT
#pragma once
// The offscreen platform on one screen of a desktop's size, 1920 x 1080, in place of its own
// 800 x 600, for windows that open as wide as they would for a user.

#include <QDir>
#include <QTemporaryFile>
#include <QtGlobal>

// Writes the screen's description to `screens`, which must outlive the QApplication, and points
// QT_QPA_PLATFORM at it; false if it cannot be written. The file is named relative to the working
// folder, since the platform's arguments are split at colons and a Windows path begins with one.
inline bool UseWideOffscreenScreen(QTemporaryFile& screens) {
    if (!screens.open())
        return false;
    screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920,
                  "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" +
                QDir::current().relativeFilePath(screens.fileName()).toLocal8Bit());
    return true;
}
