// SPDX-License-Identifier: MIT
#include "AboutPanelTones.h"

#include "MainFormDesign.h"
#include "Tones.h"

namespace {

// A dark theme has no designed grey to keep, so there the contrast rules.
double MinContrastOn(const QPalette& palette) {
    return IsLighter(palette.color(QPalette::Window), palette.color(QPalette::WindowText))
               ? 1
               : MinTextContrast;
}

} // namespace

QColor CreditsTone(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    return ReadableTone(palette.color(QPalette::WindowText), window, MainFormDesign::CreditsShare,
                        window, MinContrastOn(palette));
}

// The whole way to the link colour, unless that is too faint on the window.
QColor LinkTone(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    return ReadableTone(palette.color(QPalette::WindowText), palette.color(QPalette::Link), 1,
                        window, MinContrastOn(palette));
}
