// SPDX-License-Identifier: MIT
#pragma once
// A label that keeps itself sized to its text: when its font changes it fits again, holding its
// right edge if the text is right-aligned and its left edge otherwise. The sizes of the few looks
// it takes in turn, plain, bold or underlined, are kept: a label turned bold and back with every
// slider step measures each look once.

#include <QFont>
#include <QLabel>
#include <QList>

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
    QSize FittedSize();

    struct Fit {
        QFont font;
        QString text;
        int dpi;
        QSize size;
    };
    QList<Fit> fits_;
};
