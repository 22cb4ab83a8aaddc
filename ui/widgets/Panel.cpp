// SPDX-License-Identifier: MIT
#include "Panel.h"

#include "AccessibleFactory.h"
#include "PanelAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <utility>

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
    captionShowsInk_ = !caption.trimmed().isEmpty();
    const bool previousFits = previousLaidOut_ && previousCaption_->text() == caption;
    std::swap(laidOutCaption_, previousCaption_);
    previousLaidOut_ = captionLaidOut_;
    captionLaidOut_ = previousFits;
    update(contentsRect()); // the bevels stay as they are
    // The caption is the panel's accessible name: a screen reader hears of the new one.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

void TPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        captionLaidOut_ = previousLaidOut_ = false;
}

void TPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The bevels stand in the margins; a repaint within the contents, under a control standing on
    // the panel, would draw them clipped away.
    if (!contentsRect().contains(event->rect())) {
        qDrawShadePanel(&painter, rect(), palette(), true, BevelWidth);
        qDrawShadePanel(&painter, rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth),
                        palette(), false, BevelWidth);
    }
    const QFont& lettering = font();
    if (!captionShowsInk_ && !lettering.underline() && !lettering.overline() &&
        !lettering.strikeOut())
        return;
    if (!captionLaidOut_)
        LayOutCaption();
    // Centred in the contents and cut at their edges, as QPainter::drawText places a line.
    const QRect area = contentsRect();
    const QTextLine line = laidOutCaption_->lineAt(0);
    if (line.horizontalAdvance() > area.width() || line.height() > area.height())
        painter.setClipRect(area, Qt::IntersectClip);
    line.draw(&painter, QPointF(area.x() + (area.width() - line.horizontalAdvance()) / 2,
                                area.y() + (area.height() - line.height()) / 2));
}

void TPanel::LayOutCaption() {
    laidOutCaption_->setText(caption_);
    laidOutCaption_->setFont(QFont(font(), this));
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(layoutDirection());
    laidOutCaption_->setTextOption(option);
    laidOutCaption_->setCacheEnabled(true);
    laidOutCaption_->beginLayout();
    QTextLine line = laidOutCaption_->createLine();
    line.setLineWidth(contentsRect().width());
    laidOutCaption_->endLayout();
    captionLaidOut_ = true;
}
