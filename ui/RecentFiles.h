// SPDX-License-Identifier: MIT
#pragma once
// What the program remembers between runs, and nothing more: the ratings files last opened or
// saved, newest first, and the folder last used. What another window of the program wrote since
// counts too.

#include <QSettings>
#include <QString>
#include <QStringList>

class TRecentFiles {
public:
    static constexpr int MaxCount = 8;

    TRecentFiles();

    QStringList Files() const;
    // Puts the file first, once, and lets the oldest go past MaxCount.
    void Add(const QString& filePath);
    void Remove(const QString& filePath);

    // Empty before any file was opened or saved.
    QString LastFolder() const;
    void SetLastFolder(const QString& folder);

private:
    void SetFiles(const QStringList& files);

    // Read again before each answer, so that another window's changes show.
    mutable QSettings settings_;
};
