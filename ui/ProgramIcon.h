// SPDX-License-Identifier: MIT
#pragma once
// The program's icon for its windows: the bitmaps drawn from ui/icons/tarvel.svg at build time.

#include <QIcon>

QIcon ProgramIcon();
