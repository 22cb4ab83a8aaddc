// SPDX-License-Identifier: MIT
#include "PoleDescriptions.h"

#include "pole_descriptions.h"

#include <QCoreApplication>
#include <QWidget>

QString PoleDescription(int trait, int pole) {
    return QCoreApplication::translate(tarvel::PoleDescriptionsContext,
                                       tarvel::PoleDescriptions[trait][pole].data());
}

void DescribePole(QWidget& label, int trait, int pole) {
    const QString description = PoleDescription(trait, pole);
    label.setToolTip(description);
    label.setAccessibleDescription(description);
}
