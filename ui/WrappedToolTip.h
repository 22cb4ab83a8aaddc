// SPDX-License-Identifier: MIT
#pragma once
// Tooltips at a readable width. Qt shows a plain-text tooltip on one line however long it is, off
// the window's edge, and squeezes rich text into a narrow box even when it would fit on one line;
// so a tip longer than a readable line is broken at its spaces into lines of that width.

#include <QString>

class QWidget;

// About as many characters as a line of comfortable reading holds.
inline constexpr int ReadableToolTipLength = 50;

// `text` with the spaces where its lines break, in the tooltip font, turned into line breaks.
QString WrappedToolTip(const QString& text);

// The wrapped tip on `widget`, and the text unbroken as the description a screen reader says.
void SetToolTip(QWidget& widget, const QString& text);
