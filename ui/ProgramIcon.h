// SPDX-License-Identifier: MIT
#pragma once
// The program's icon for its windows: PNGs drawn from ui/icons/tarvel.svg at build time, in the
// sizes an X11 window manager is given.

#include <QIcon>

QIcon ProgramIcon();
