// SPDX-License-Identifier: MIT
#include "DesignFont.h"

#include <QFontDatabase>

QFont DesignFont() {
    const QString family = QFontDatabase::hasFamily(DesignFontFamily)
                               ? QString(DesignFontFamily)
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return QFont(family, DesignFontPointSize);
}
