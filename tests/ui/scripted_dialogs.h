// SPDX-License-Identifier: MIT
#pragma once
// Answers the document commands' dialogs as a test scripts them, and keeps what was asked and
// shown, so that no modal dialog waits for a user.

#include "DocumentDialogs.h"

#include <QString>
#include <QStringList>

class ScriptedDialogs : public TDocumentDialogs {
public:
    // The answers; an empty file name cancels its dialog.
    QString openFileName;
    QStringList openFileNames;
    QString saveFileName;
    SaveAnswer saveAnswer = SaveAnswer::Cancel;

    // What was asked: the folder each open dialog started in, the name each save dialog proposed,
    // the file each save question named, the text of each message.
    QStringList openFolders;
    QStringList saveProposals;
    QStringList questions;
    QStringList problems;

    QString OpenFileName(QWidget*, const QString& folder) override {
        openFolders.append(folder);
        return openFileName;
    }
    QStringList OpenFileNames(QWidget*, const QString& folder) override {
        openFolders.append(folder);
        return openFileNames;
    }
    QString SaveFileName(QWidget*, const QString& proposal) override {
        saveProposals.append(proposal);
        return saveFileName;
    }
    SaveAnswer AskToSave(QWidget*, const QString& fileName) override {
        questions.append(fileName);
        return saveAnswer;
    }
    void ShowProblem(QWidget*, const QString& text) override { problems.append(text); }
};
