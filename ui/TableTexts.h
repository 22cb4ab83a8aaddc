// SPDX-License-Identifier: MIT
#pragma once
// The core's type and pole names as the window shows them: the Russian of the tables, translated
// into the user's language. The build extracts the names for translation from the tables
// themselves, so the tables stay their one source.

#include "table_names.h"

#include <QString>

QString TypeName(int type);
QString LeftPoleName(int trait);
QString RightPoleName(int trait);
