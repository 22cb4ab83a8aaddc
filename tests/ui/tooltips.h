// SPDX-License-Identifier: MIT
#pragma once
// A tooltip as it reads without the line breaks that wrapping it put in.

#include <QString>

inline QString Unbroken(QString tip) {
    return tip.replace(u'\n', u' ');
}
