// SPDX-License-Identifier: MIT
// The program's icon: its triangle stands out on a light panel and on a dark one alike. The icon of
// the program file on Windows, kept as ui/icons/tarvel.ico beside the SVG it is drawn from, holds
// the sizes Windows shows, and each matches the SVG rendered at that size, so an edited SVG cannot
// leave a stale icon behind. The same holds for the bitmaps the program gives its windows.

#include "ProgramIcon.h"
#include "Tones.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

constexpr char IconFile[] = TARVEL_ICON_DIR "/tarvel.ico";
constexpr char SvgFile[] = TARVEL_ICON_DIR "/tarvel.svg";
constexpr int Tolerance = 2; // per channel, for the rounding of premultiplied alpha
// What a shape needs against its background to be seen (WCAG, non-text contrast).
constexpr double VisibleContrast = 3;
// The triangle shows at least three quarters of the icon's side, across and down.
constexpr int MinShownShare = 4;
constexpr int ShownQuarters = 3;

QImage Rendered(QSvgRenderer& renderer, int size, QColor background = Qt::transparent) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The largest difference of one channel between two premultiplied images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// The smallest rectangle around the pixels that stand out from the background.
QRect VisiblePart(const QImage& image, QColor background) {
    QRect visible;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ContrastRatio(image.pixelColor(x, y), background) >= VisibleContrast)
                visible |= QRect(x, y, 1, 1);
    return visible;
}

} // namespace

class WindowsIconTest : public QObject {
    Q_OBJECT

private slots:
    void standsOutOnLightAndDarkPanels_data() {
        QTest::addColumn<QColor>("panel");
        QTest::addColumn<int>("size");
        for (int size : {16, 32})
            for (const auto& [name, colour] :
                 {std::pair{"light", QColor(0xef, 0xef, 0xef)},
                  std::pair{"dark", QColor(0x31, 0x36, 0x3b)},
                  std::pair{"black", QColor(Qt::black)}, std::pair{"white", QColor(Qt::white)}})
                QTest::addRow("%s panel, %d px", name, size) << colour << size;
    }
    void standsOutOnLightAndDarkPanels() {
        QFETCH(QColor, panel);
        QFETCH(int, size);
        QSvgRenderer renderer{QString(SvgFile)};
        QVERIFY(renderer.isValid());
        const QRect visible = VisiblePart(Rendered(renderer, size, panel), panel);
        QVERIFY2(visible.width() * MinShownShare >= size * ShownQuarters &&
                     visible.height() * MinShownShare >= size * ShownQuarters,
                 qPrintable(QStringLiteral("%1 x %2").arg(visible.width()).arg(visible.height())));
    }

    void holdsTheSizesWindowsShowsDrawnFromTheSvg() {
        QSvgRenderer renderer{QString(SvgFile)};
        QVERIFY(renderer.isValid());
        QImageReader reader{QString(IconFile)};
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));

        QList<int> sizes;
        for (int index = 0; index < reader.imageCount(); ++index) {
            QVERIFY(reader.jumpToImage(index));
            const QImage stored =
                reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(!stored.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(stored.width(), stored.height());
            const int difference = LargestDifference(stored, Rendered(renderer, stored.width()));
            QVERIFY2(difference <= Tolerance,
                     qPrintable(QStringLiteral("%1 px: %2").arg(stored.width()).arg(difference)));
            sizes.append(stored.width());
        }
        for (int shown : {16, 24, 32, 48, 256})
            QVERIFY2(sizes.contains(shown), qPrintable(QString::number(shown)));
    }

    // The sizes, in their order, that Qt renders of a scalable icon for an X11 window manager, each
    // the SVG drawn at that size to the pixel, as the window manager receives it.
    void windowIconIsTheSvgDrawnAtTheSizesX11Takes() {
        QSvgRenderer renderer{QString(SvgFile)};
        QVERIFY(renderer.isValid());
        const QIcon icon = ProgramIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes, QList<QSize>({{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
        for (const QSize& size : sizes)
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                     Rendered(renderer, size.width()).convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(WindowsIconTest)
#include "windows_icon_test.moc"
