// SPDX-License-Identifier: MIT
// Prints the MIME type that the desktop's shared MIME database gives a file, as a file manager
// would look it up (XDG_DATA_DIRS says which databases count).

#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: tarvel-mime-type-of FILE\n", stderr);
        return 2;
    }
    const QByteArray type =
        QMimeDatabase().mimeTypeForFile(QString::fromLocal8Bit(argv[1])).name().toUtf8();
    std::printf("%s\n", type.constData());
    return 0;
}
