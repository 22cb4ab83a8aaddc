// SPDX-License-Identifier: MIT
#include "DesignFont.h"

#include <QFontDatabase>
#include <QStringList>

// Only an installed family counts: hasFamily() would also take a name that fontconfig resolves as
// an alias, which may name a substitute rather than the font itself.
QFont DesignFont() {
    const QString family = QFontDatabase::families().contains(DesignFontFamily, Qt::CaseInsensitive)
                               ? QString(DesignFontFamily)
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return QFont(family, DesignFontPointSize);
}
