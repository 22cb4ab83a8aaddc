// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt's label, refitted to its text, always grows to the right.
// A label that keeps itself sized to its text: when its font changes it fits again, holding its
// right edge if the text is right-aligned and its left edge otherwise. Qt's label sized by
// adjustSize() would always hold its left edge.

#include <QFont>
#include <QLabel>

class TAutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    TAutoSizeLabel(const QString& text, Qt::Alignment alignment, QWidget* parent);

    void SetBold(bool bold);
    void SetUnderlined(bool underlined);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetFontStyle(bool (QFont::*has)() const, void (QFont::*set)(bool), bool on);
    void FitToText();
};
