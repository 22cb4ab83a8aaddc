// SPDX-License-Identifier: MIT
#pragma once
// The traits chart of a comparison, for a forum post or a report: a row per trait between its two
// poles, and over the scale from −4 to +4 a column at each rating as tall as the raters who gave
// it, so that agreement and dispute show at a glance for three raters or sixty.

#include "rating_text.h"

#include <QPalette>
#include <QString>

#include <optional>
#include <span>

class QPainter;

// The file dialog's filter for the chart, a PNG image. SVG would take Qt SVG, and with it a library
// the program does not otherwise need to run.
QString TraitsChartFilter();

// The chart's size for its texts in `font`.
QSize TraitsChartSize(const QFont& font);

// Draws the chart over `size`, in the palette's colours.
void PaintTraitsChart(QPainter& painter, const QSize& size,
                      std::span<const tarvel::RatingArray> ratings, const QPalette& palette);

// Writes the chart to `path` as PNG at twice its size in pixels, so that it stays sharp on a
// high-density screen; why not, when it could not be written.
std::optional<QString> SaveTraitsChart(const QString& path,
                                       std::span<const tarvel::RatingArray> ratings,
                                       const QPalette& palette);
