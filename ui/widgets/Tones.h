// SPDX-License-Identifier: MIT
#pragma once
// Colours derived from a palette that stay readable: the contrast of two colours as the Web
// Content Accessibility Guidelines measure it, and tones mixed between two palette colours that
// keep a text legible.

#include <QColor>

// The contrast a text needs against its background (WCAG level AA, normal text).
inline constexpr double MinTextContrast = 4.5;
// The contrast a graphic that must be seen, such as a bar or a focus indicator, needs against what
// surrounds it (WCAG level AA, non-text contrast).
inline constexpr double MinGraphicContrast = 3.0;

// From 1 (the same luminance) to 21 (black on white), whichever colour is lighter.
double ContrastRatio(const QColor& a, const QColor& b);

// Lighter than its counterpart, by luminance.
bool IsLighter(const QColor& colour, const QColor& than);

// `from` moved `share` (0 to 1) of the way to `to`, channel by channel.
QColor Mixed(const QColor& from, const QColor& to, double share);

// Mixed(from, to, share), drawn back towards `from`
// as far as it takes to keep `minContrast` against `against`, and `from` itself where even that
// does not reach it.
QColor ReadableTone(const QColor& from, const QColor& to, double share, const QColor& against,
                    double minContrast);

// `preferred` where it stands `minContrast` apart from `background`; otherwise the tone nearest to
// it on its way to white or black (the one on its side of the background, if that reaches the
// contrast) that does, or, should neither way from it reach, the background itself moved far
// enough towards the other extreme.
QColor DistinctTone(const QColor& preferred, const QColor& background, double minContrast);
