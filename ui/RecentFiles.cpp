// SPDX-License-Identifier: MIT
#include "RecentFiles.h"

#include "tarvel_version.h"

namespace {

constexpr char FilesKey[] = "recentFiles";
constexpr char FolderKey[] = "lastFolder";

} // namespace

// The user's own settings of the program, named alike wherever it runs, whatever the test or
// program around it, in the default format (the registry on Windows, which tests can move to
// files).
TRecentFiles::TRecentFiles()
    : settings_(QSettings::defaultFormat(), QSettings::UserScope,
                QLatin1String(tarvel::ApplicationName), QLatin1String(tarvel::ApplicationName)) {
    settings_.setFallbacksEnabled(false);
}

QStringList TRecentFiles::Files() const {
    settings_.sync();
    return settings_.value(FilesKey).toStringList().mid(0, MaxCount);
}

void TRecentFiles::Add(const QString& filePath) {
    QStringList files = Files();
    files.removeAll(filePath);
    files.prepend(filePath);
    SetFiles(files.mid(0, MaxCount));
}

void TRecentFiles::Remove(const QString& filePath) {
    QStringList files = Files();
    files.removeAll(filePath);
    SetFiles(files);
}

QString TRecentFiles::LastFolder() const {
    settings_.sync();
    return settings_.value(FolderKey).toString();
}

void TRecentFiles::SetLastFolder(const QString& folder) {
    settings_.setValue(FolderKey, folder);
    settings_.sync();
}

// Written at once, so that a second window or a crash does not lose the list.
void TRecentFiles::SetFiles(const QStringList& files) {
    settings_.setValue(FilesKey, files);
    settings_.sync();
}
