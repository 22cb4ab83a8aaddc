// SPDX-License-Identifier: MIT
#pragma once
// The questions the document commands ask: a file to open, a name to save under, whether to save
// changes, and the messages they show. Tests answer them through a stand-in of their own.

#include <QCoreApplication>
#include <QString>

class QWidget;

class TDocumentDialogs {
public:
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~TDocumentDialogs() = default;

    // An empty path when the user cancels.
    virtual QString OpenFileName(QWidget* window, const QString& folder) = 0;
    virtual QString SaveFileName(QWidget* window, const QString& proposal) = 0;
    // Whether to save the ratings in the file named, or, with no name, in one still to choose.
    virtual SaveAnswer AskToSave(QWidget* window, const QString& fileName) = 0;
    virtual void ShowProblem(QWidget* window, const QString& text) = 0;
};

// The dialogs a user sees.
class TStandardDialogs : public TDocumentDialogs {
    Q_DECLARE_TR_FUNCTIONS(TStandardDialogs)

public:
    QString OpenFileName(QWidget* window, const QString& folder) override;
    QString SaveFileName(QWidget* window, const QString& proposal) override;
    SaveAnswer AskToSave(QWidget* window, const QString& fileName) override;
    void ShowProblem(QWidget* window, const QString& text) override;
};
