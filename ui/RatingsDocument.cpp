// SPDX-License-Identifier: MIT
#include "RatingsDocument.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TRatingsDocument::FileName() const {
    return HasFile() ? QFileInfo(filePath_).fileName() : QString();
}

QString TRatingsDocument::Title(bool changed) const {
    if (!HasFile())
        return programTitle_;
    //: The window title: the program, then the open file's name.
    QString title =
        QCoreApplication::translate("TRatingsDocument", "%1 — %2").arg(programTitle_, FileName());
    if (changed)
        title += QStringLiteral(" *");
    return title;
}
