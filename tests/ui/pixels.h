// SPDX-License-Identifier: MIT
#pragma once
// Reading drawn widgets by their pixels: which columns of an area show a colour, and in how many
// unbroken runs.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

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
