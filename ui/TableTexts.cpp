// SPDX-License-Identifier: MIT
#include "TableTexts.h"

#include "typology_tables.h"

#include <QCoreApplication>

#include <string_view>

namespace {

// The tables' texts are literals, so data() ends in a null character.
QString Translated(std::string_view name) {
    return QCoreApplication::translate(tarvel::TableTextsContext, name.data());
}

} // namespace

QString TypeName(int type) {
    return Translated(tarvel::TypeNames[type]);
}

QString LeftPoleName(int trait) {
    return Translated(tarvel::LeftPoleNames[trait]);
}

QString RightPoleName(int trait) {
    return Translated(tarvel::RightPoleNames[trait]);
}
