// SPDX-License-Identifier: MIT
#include "PoleDescriptions.h"

#include "WrappedToolTip.h"
#include "pole_descriptions.h"

#include <QCoreApplication>

QString PoleDescription(int trait, int pole) {
    // Neither index is checked, so both must lie within the table; its entry is the source text
    // looked up under the table's translation context.
    return QCoreApplication::translate(tarvel::PoleDescriptionsContext,
                                       tarvel::PoleDescriptions[trait][pole].data());
}

void DescribePole(QWidget& label, int trait, int pole) {
    SetToolTip(label, PoleDescription(trait, pole));
}
