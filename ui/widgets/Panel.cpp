// SPDX-License-Identifier: MIT
#include "Panel.h"

#include "AccessibleFactory.h"
#include "PanelAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int BevelWidth = 1;

} // namespace

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    InstallAccessibleFactory<TPanel, TPanelAccessible>();
    setContentsMargins(2 * BevelWidth, 2 * BevelWidth, 2 * BevelWidth, 2 * BevelWidth);
}

void TPanel::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    // The caption is the panel's accessible name: a screen reader hears of the new one.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, BevelWidth);
    qDrawShadePanel(&painter, rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth),
                    palette(), false, BevelWidth);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
