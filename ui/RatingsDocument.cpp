// SPDX-License-Identifier: MIT
#include "RatingsDocument.h"

#include <QCoreApplication>
#include <QFileInfo>

void TRatingsDocument::Bind(const QString& filePath, const tarvel::RatingArray& ratings) {
    filePath_ = filePath;
    saved_ = ratings;
}

QString TRatingsDocument::FileName() const {
    return QFileInfo(filePath_).fileName();
}

bool TRatingsDocument::Differs(const tarvel::RatingArray& current) const {
    return saved_ && *saved_ != current;
}

QString TRatingsDocument::Title(const tarvel::RatingArray& current) const {
    if (!HasFile())
        return programTitle_;
    //: The window title: the program, then the open file's name.
    QString title =
        QCoreApplication::translate("TRatingsDocument", "%1 — %2").arg(programTitle_, FileName());
    if (Differs(current))
        title += QStringLiteral(" *");
    return title;
}
