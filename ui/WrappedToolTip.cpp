// SPDX-License-Identifier: MIT
#include "WrappedToolTip.h"

#include <QFontMetrics>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

QString WrappedToolTip(const QString& text) {
    const QFontMetrics metrics(QToolTip::font());
    // The width is measured in the tooltip's own font: with an average character 7 pixels wide, a
    // line may be 350 pixels.
    const int readableWidth = metrics.averageCharWidth() * ReadableToolTipLength;
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        const QStringList words = paragraph.split(u' ');
        // Words are added greedily while the line stays within that width; a single word wider
        // than it stays whole on its own line, and an empty paragraph yields an empty line, so
        // blank lines survive.
        QString line = words.first();
        for (const QString& word : words.sliced(1)) {
            const QString longer = line + u' ' + word;
            if (metrics.horizontalAdvance(longer) > readableWidth) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.append(line);
    }
    return lines.join(u'\n');
}

void SetToolTip(QWidget& widget, const QString& text) {
    widget.setToolTip(WrappedToolTip(text));
    // The description a screen reader speaks keeps the text unbroken, without the inserted line
    // breaks.
    widget.setAccessibleDescription(text);
}
