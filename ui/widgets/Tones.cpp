// SPDX-License-Identifier: MIT
#include "Tones.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LuminanceFlare = 0.05; // the ambient light the contrast formula adds to both
constexpr int ShareSearchSteps = 12;    // halvings: well under one step of a colour channel

double LinearChannel(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.redF()) + 0.7152 * LinearChannel(rgb.greenF()) +
           0.0722 * LinearChannel(rgb.blueF());
}

int MixedChannel(int from, int to, double share) {
    return int(std::lround(from + (to - from) * share));
}

// The least share of the way from `from` to `to` that stands `minContrast` apart from `against`,
// on a way along which the contrast only grows and whose end reaches it.
QColor NearestToneWithContrast(const QColor& from, const QColor& to, const QColor& against,
                               double minContrast) {
    double fell = 0;
    double reached = 1;
    for (int step = 0; step < ShareSearchSteps; ++step) {
        const double middle = (fell + reached) / 2;
        (ContrastRatio(Mixed(from, to, middle), against) >= minContrast ? reached : fell) = middle;
    }
    return Mixed(from, to, reached);
}

} // namespace

QColor Mixed(const QColor& from, const QColor& to, double share) {
    return QColor(MixedChannel(from.red(), to.red(), share),
                  MixedChannel(from.green(), to.green(), share),
                  MixedChannel(from.blue(), to.blue(), share));
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + LuminanceFlare) / (std::min(la, lb) + LuminanceFlare);
}

bool IsLighter(const QColor& colour, const QColor& than) {
    return RelativeLuminance(colour) > RelativeLuminance(than);
}

// Halves the interval of shares between the last one that kept the contrast and the first that
// lost it; the contrast changes steadily along the way between two colours.
QColor ReadableTone(const QColor& from, const QColor& to, double share, const QColor& against,
                    double minContrast) {
    const QColor wanted = Mixed(from, to, share);
    if (ContrastRatio(wanted, against) >= minContrast)
        return wanted;
    double kept = 0;
    double lost = share;
    for (int step = 0; step < ShareSearchSteps; ++step) {
        const double middle = (kept + lost) / 2;
        (ContrastRatio(Mixed(from, to, middle), against) >= minContrast ? kept : lost) = middle;
    }
    return Mixed(from, to, kept);
}

// Moving a colour towards white or black moves its luminance one way only, so the contrast grows
// all the way where the colour starts on that side of the background, and from the background
// itself.
QColor DistinctTone(const QColor& preferred, const QColor& background, double minContrast) {
    if (ContrastRatio(preferred, background) >= minContrast)
        return preferred;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor sameSide = IsLighter(preferred, background) ? white : black;
    if (ContrastRatio(sameSide, background) >= minContrast)
        return NearestToneWithContrast(preferred, sameSide, background, minContrast);
    const QColor otherSide = sameSide == white ? black : white;
    if (ContrastRatio(otherSide, background) < minContrast)
        return otherSide; // the most any colour reaches
    return NearestToneWithContrast(background, otherSide, background, minContrast);
}
