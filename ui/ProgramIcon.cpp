// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// Smallest first, as Qt hands a scalable icon to an X11 window manager.
constexpr int Sizes[] = {TARVEL_WINDOW_ICON_SIZES};

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : Sizes) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/icons/window/%1.rgba").arg(size)).uncompressedData();
        Q_ASSERT(pixels.size() == qsizetype{4} * size * size);
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                           QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
