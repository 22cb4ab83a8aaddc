// SPDX-License-Identifier: MIT
#pragma once
// "Как читать результат": a short page on what the result list, the counter and the rows show,
// and why, in a window of its own that stays open beside the main window while the user rates.

#include <QDialog>
#include <QString>

class TResultHelp : public QDialog {
    Q_OBJECT

public:
    explicit TResultHelp(QWidget* parent = nullptr);

    // The page, in the user's language, as rich text.
    static QString Page();
};
