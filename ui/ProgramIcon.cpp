// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

namespace {

// Smallest first, as Qt hands a scalable icon to an X11 window manager.
constexpr int Sizes[] = {TARVEL_WINDOW_ICON_SIZES};

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : Sizes)
        icon.addFile(QStringLiteral(":/icons/window/%1.png").arg(size), QSize(size, size));
    return icon;
}
