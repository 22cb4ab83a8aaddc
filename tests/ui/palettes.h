// SPDX-License-Identifier: MIT
#pragma once
// Palettes the window meets on desktops, for the tests that measure its contrast in each: Qt's
// own light one, a dark theme, a light one whose highlight is too pale to stand out, and a high
// contrast theme.

#include <QApplication>
#include <QColor>
#include <QList>
#include <QPalette>
#include <QStyle>

// A dark theme as desktops ship it, with a link colour too faint for text on its window and a
// highlight its own selected text is faint on.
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

inline QPalette LightPalette() {
    return QApplication::style()->standardPalette();
}

inline QPalette PaleHighlightPalette() {
    QPalette pale = LightPalette();
    pale.setColor(QPalette::Highlight, QColor(0xff, 0xf2, 0xa8));
    pale.setColor(QPalette::HighlightedText, Qt::black);
    return pale;
}

inline QPalette HighContrastPalette() {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QPalette contrast(white, black);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        contrast.setColor(role, black);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        contrast.setColor(role, white);
    contrast.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    contrast.setColor(QPalette::HighlightedText, black);
    return contrast;
}

struct NamedPalette {
    const char* name;
    QPalette palette;
};

// The palettes above, each with the name of its table row.
inline QList<NamedPalette> DesktopPalettes() {
    return {{"light", LightPalette()},
            {"dark", DarkPalette()},
            {"light with a pale highlight", PaleHighlightPalette()},
            {"high contrast", HighContrastPalette()}};
}
