// SPDX-License-Identifier: MIT
#include "DesignFont.h"

#include <QFontDatabase>
#include <QStringList>

// The installed families are read once anyway, for the first text drawn; hasFamily() would also
// ask fontconfig to resolve the name as an alias, which costs start-up time and may name a
// substitute rather than the font itself.
QFont DesignFont() {
    const QString family = QFontDatabase::families().contains(DesignFontFamily, Qt::CaseInsensitive)
                               ? QString(DesignFontFamily)
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return QFont(family, DesignFontPointSize);
}
