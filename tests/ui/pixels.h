// SPDX-License-Identifier: MIT
#pragma once
// Reading drawn widgets by their pixels: which columns of an area show a colour, and in how many
// unbroken runs; the colour an area shows most, besides its background; how far a text stands out.

#include "Tones.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>

// The columns of `area` in `image` that hold at least one pixel of `colour`, left to right.
inline QList<int> ColumnsWith(const QImage& image, QColor colour, const QRect& area) {
    QList<int> columns;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (image.pixelColor(x, y) == colour) {
                columns.append(x);
                break;
            }
    return columns;
}

inline QList<int> ColumnsWith(const QImage& image, QColor colour) {
    return ColumnsWith(image, colour, image.rect());
}

inline int RunsIn(const QList<int>& columns) {
    int runs = 0;
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (i == 0 || columns[i] != columns[i - 1] + 1)
            ++runs;
    return runs;
}

// The colour counted most often; invalid where nothing was counted.
inline QColor CommonestOf(const QHash<QRgb, int>& counts) {
    QColor commonest;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > most) {
            most = count.value();
            commonest = QColor::fromRgb(count.key());
        }
    return commonest;
}

// The colour of the most pixels of `area` that are not `background`: a filled shape's, rather than
// the many shades of a text's smoothed edges. Invalid where all of it is background.
inline QColor CommonestColourBut(const QImage& image, const QRect& area, QColor background) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); pixel != background)
                ++counts[pixel.rgb()];
    return CommonestOf(counts);
}

// The rows of `area` that hold at least one pixel of `colour`.
inline int RowsWith(const QImage& image, QColor colour, const QRect& area) {
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) {
                ++rows;
                break;
            }
    return rows;
}

// The contrast of the pixel of `area` that stands out most from `background`: for a text drawn on
// it, the contrast of the text's full colour, which its strokes reach.
inline double StrongestContrastIn(const QImage& image, const QRect& area, QColor background) {
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), background));
    return strongest;
}
