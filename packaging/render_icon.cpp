// SPDX-License-Identifier: MIT
// Renders the program's SVG icon into a square PNG (or ICO) of a given size, at build time, so the
// installed icon theme gets bitmaps drawn from the one source. An OUTPUT.rgba gets the bare
// premultiplied RGBA bytes, row by row, which the program shows without any image decoder.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUTPUT.png|OUTPUT.rgba\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int size = QByteArray(argv[2]).toInt();
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "%s: cannot render %s at size %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[3]);
    if (!output.endsWith(QLatin1String(".rgba")))
        return image.save(output) ? 0 : 1;
    const QImage bytes = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile file(output);
    const qint64 length = bytes.sizeInBytes();
    return file.open(QIODevice::WriteOnly) &&
                   file.write(reinterpret_cast<const char*>(bytes.constBits()), length) == length
               ? 0
               : 1;
}
