// SPDX-License-Identifier: MIT
#pragma once
// Keeping painted pixels and copying them back: where an item view's cell or row may be taken
// from the image it was painted on, and how a kept copy goes back. A copy stands for a painting
// only where everything under and in it is a solid colour and it lands on the image whole, one to
// one.

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStyle>

#include <optional>

class QPainter;

// A focus frame or a hover depends on more than the cell or row: such ones are always drawn.
inline constexpr QStyle::State UnkeptStates = QStyle::State_HasFocus | QStyle::State_MouseOver;
// Where a row stands in the tree shows in its branch lines, not in its cells.
inline constexpr QStyle::State BranchStates =
    QStyle::State_Item | QStyle::State_Children | QStyle::State_Sibling | QStyle::State_Open;

// The image a painter paints on and the place a rectangle takes on it.
struct ImagePlace {
    QImage* image;
    QRect rect;
};

// Where `rect` lands on the image `painter` paints on, if every pixel of it lands there unclipped,
// one to one, and replaces what was there: then what is painted there is its own look over what
// the view painted under it.
std::optional<ImagePlace> WholeOnImage(QPainter& painter, const QRect& rect);

// Whether the item view colours under and in a cell or row are solid in `group`, so they look the
// same wherever it stands.
bool SolidIn(const QPalette& palette, QPalette::ColorGroup group);

QPalette::ColorGroup GroupOf(QStyle::State state);

// Puts a kept copy back as it was painted: drawing it over would blend it.
void DrawCopy(QPainter& painter, const QPoint& topLeft, const QImage& copy);
