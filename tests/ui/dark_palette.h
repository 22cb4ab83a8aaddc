// SPDX-License-Identifier: MIT
#pragma once
// The dark palette the window tests draw in, as a desktop's dark theme gives it.

#include <QColor>
#include <QPalette>

// A dark theme as desktops ship it, with a link colour too faint for text on its window.
inline QPalette DarkPalette() {
    const QColor window(0x31, 0x36, 0x3b);
    const QColor text(0xfc, 0xfc, 0xfc);
    QPalette dark(text, window);
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, text);
    dark.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x71, 0x75));
    return dark;
}
