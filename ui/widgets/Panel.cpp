// SPDX-License-Identifier: MIT
#include "Panel.h"

#include "AccessibleFactory.h"
#include "PanelAccessible.h"
#include "Tones.h"

#include <QPainter>
#include <QTextLayout>
#include <qdrawutil.h>

namespace {

// Two bevels of this width, outer and inner, set the contents margins of 2 on each side.
constexpr int BevelWidth = 1;
constexpr int FocusFrameWidth = 1;

} // namespace

TPanel::TPanel(QWidget* parent) : QLabel(parent) {
    InstallAccessibleFactory<TPanel, TPanelAccessible>();
    setAlignment(Qt::AlignCenter);
    // A 100 by 30 panel gets contents of 96 by 26 at (2, 2), inside both bevels.
    setContentsMargins(2 * BevelWidth, 2 * BevelWidth, 2 * BevelWidth, 2 * BevelWidth);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The outer bevel is drawn sunken, the inner one raised, one bevel width inside it.
    qDrawShadePanel(&painter, rect(), palette(), true, BevelWidth);
    qDrawShadePanel(&painter, rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth),
                    palette(), false, BevelWidth);
    if (hasFocus()) {
        const int bevels = 2 * BevelWidth;
        // The frame lies inside both bevels, along the contents' edge.
        qDrawPlainRect(&painter, rect().adjusted(bevels, bevels, -bevels, -bevels),
                       DistinctTone(palette().color(QPalette::Highlight),
                                    palette().color(QPalette::Window), MinGraphicContrast),
                       FocusFrameWidth);
    }

    // One line, centred in the contents and cut at their edges.
    const QRect area = contentsRect();
    QTextLayout caption(text(), font(), this);
    QTextOption option;
    // ManualWrap keeps the caption on the single line created below, however narrow the area.
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(layoutDirection());
    caption.setTextOption(option);
    caption.beginLayout();
    QTextLine line = caption.createLine();
    line.setLineWidth(area.width());
    caption.endLayout();
    // Clipping is added only when the line overflows, and intersected, so any clip already set
    // still holds.
    if (line.horizontalAdvance() > area.width() || line.height() > area.height())
        painter.setClipRect(area, Qt::IntersectClip);
    // The place is kept fractional: contents 96 wide and an advance of 40.5 put the line at x = 2
    // + 27.75.
    line.draw(&painter, QPointF(area.x() + (area.width() - line.horizontalAdvance()) / 2,
                                area.y() + (area.height() - line.height()) / 2));
}
