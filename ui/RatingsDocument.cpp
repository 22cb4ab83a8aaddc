// SPDX-License-Identifier: MIT
#include "RatingsDocument.h"

#include <QCoreApplication>
#include <QFileInfo>

QString TRatingsDocument::FileName() const {
    return HasFile() ? QFileInfo(filePath_).fileName() : QString();
}

QString TRatingsDocument::Title(const QString& programTitle,
                                const tarvel::RatingArray& ratings) const {
    if (!HasFile())
        return programTitle;
    //: The window title: the program, then the open file's name.
    QString title =
        QCoreApplication::translate("TRatingsDocument", "%1 — %2").arg(programTitle, FileName());
    if (Unsaved(ratings))
        title += QStringLiteral(" *");
    return title;
}
