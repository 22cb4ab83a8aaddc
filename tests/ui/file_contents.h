// SPDX-License-Identifier: MIT
#pragma once
// A file's whole contents written or read in one step, as the file tests set up and check them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

inline void WriteAll(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
