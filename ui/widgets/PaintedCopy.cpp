// SPDX-License-Identifier: MIT
#include "PaintedCopy.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

std::optional<ImagePlace> WholeOnImage(QPainter& painter, const QRect& rect) {
    QPaintEngine* engine = painter.paintEngine();
    // Each check returns nullopt at once when the rectangle's pixels on the image could differ
    // from a plain paint: another engine, partial opacity or another blending mode.
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    const QTransform& transform = painter.deviceTransform();
    const QPoint offset(qRound(transform.dx()), qRound(transform.dy()));
    // Only whole-pixel translation passes: a dx of 10.5 rounds away from itself, and any scale,
    // such as a device pixel ratio of 2, is more than TxTranslate.
    if (transform.type() > QTransform::TxTranslate || offset.x() != transform.dx() ||
        offset.y() != transform.dy())
        return std::nullopt;
    // Valid because devType was checked to be an image.
    auto* image = static_cast<QImage*>(device);
    const QRect onImage = rect.translated(offset);
    if (!image->rect().contains(onImage))
        return std::nullopt;
    // The painter's clip is compared with the untranslated rectangle, the engine's system clip
    // with its place on the image.
    if (painter.hasClipping() && !(QRegion(rect) - painter.clipRegion()).isEmpty())
        return std::nullopt;
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty() && !(QRegion(onImage) - systemClip).isEmpty())
        return std::nullopt;
    return ImagePlace{image, onImage};
}

bool SolidIn(const QPalette& palette, QPalette::ColorGroup group) {
    for (const QPalette::ColorRole role :
         {QPalette::Base, QPalette::AlternateBase, QPalette::Highlight}) {
        // Any gradient or texture in these roles makes a cell's look depend on where it stands.
        if (palette.brush(group, role).style() != Qt::SolidPattern)
            return false;
    }
    return true;
}

QPalette::ColorGroup GroupOf(QStyle::State state) {
    // Normal is the same group as Active.
    return !(state & QStyle::State_Enabled) ? QPalette::Disabled
           : state & QStyle::State_Active   ? QPalette::Normal
                                            : QPalette::Inactive;
}

void DrawCopy(QPainter& painter, const QPoint& topLeft, const QImage& copy) {
    const QPainter::CompositionMode mode = painter.compositionMode();
    // Source replaces the destination pixels, alpha included, and the previous mode is restored
    // for later drawing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(topLeft, copy);
    painter.setCompositionMode(mode);
}
