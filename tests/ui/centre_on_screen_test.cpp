// SPDX-License-Identifier: MIT
// Where a window's first placement puts its frame on screens larger and smaller than the window:
// the main window centred, a page read beside it next to it.

#include "CentreOnScreen.h"
#include "PlaceBeside.h"

#include <QRect>
#include <QTest>

// Each _data slot fills a table of rows, and the slot of the same name runs once per row: it
// compares the computed top-left point with the expected one, then checks that the result stays on
// the available area.
class CentreOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void placesTheFrame_data();
    void placesTheFrame();
    void placesAPageBesideTheWindow_data();
    void placesAPageBesideTheWindow();
};

void CentreOnScreenTest::placesTheFrame_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    // The main window's frame is about 726 x 470; 640 x 480 less a panel at the top leaves 640 x
    // 452.
    const QRect window(100, 100, 726, 470);
    // Centred both ways: x = (1920 − 726) / 2 = 597 and y = (1080 − 470) / 2 = 305.
    QTest::newRow("a large screen centres it")
        << window << QRect(0, 0, 1920, 1080) << QPoint(597, 305);
    // The offsets start from the available area's own corner: x = 1920 + (1280 − 726) / 2 = 2197
    // and y = (1024 − 470) / 2 = 277.
    QTest::newRow("a second screen to the right centres it on that screen")
        << window << QRect(1920, 0, 1280, 1024) << QPoint(2197, 277);
    QTest::newRow("a screen just its size puts it on the whole area")
        << window << QRect(0, 28, 726, 470) << QPoint(0, 28);
    // Only the axis that does not fit is pinned: x stays at the area's left edge, 0, while y is
    // still centred at (600 − 470) / 2 = 65.
    QTest::newRow("a screen too narrow keeps the left edge visible, centred in height")
        << window << QRect(0, 0, 640, 600) << QPoint(0, 65);
    // The other way round: y is pinned to the area's top, 28, and x is centred at (1024 − 726) / 2
    // = 149.
    QTest::newRow("a screen too low keeps the top edge under the panel, centred in width")
        << window << QRect(0, 28, 1024, 400) << QPoint(149, 28);
    QTest::newRow("a screen smaller both ways keeps the top-left corner visible")
        << window << QRect(0, 28, 640, 452) << QPoint(0, 28);
    // The pinned corner is the available area's own, (1920, 0), not the origin of the whole
    // desktop.
    QTest::newRow("a smaller screen right of another keeps the corner on that screen")
        << window << QRect(1920, 0, 640, 452) << QPoint(1920, 0);
}

void CentreOnScreenTest::placesTheFrame() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    const QPoint placed = CentredTopLeft(frame, available);
    QCOMPARE(placed, topLeft);
    const QRect onScreen(placed, frame.size());
    // A frame that fits must lie wholly inside the area; one that is larger can only keep its
    // top-left point inside.
    if (frame.width() <= available.width() && frame.height() <= available.height())
        QVERIFY(available.contains(onScreen));
    else
        QVERIFY(available.contains(placed));
}

void CentreOnScreenTest::placesAPageBesideTheWindow_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    // The page's frame is about 530 x 490, the main window's 726 x 488.
    QTest::newRow("room on the right: right of the window, level with its top")
        << QRect(597, 296, 726, 488) << QRect(0, 0, 1920, 1080) << QPoint(1323, 296);
    // The right side leaves 1920 − 1826 = 94 pixels, so the page goes left: 1100 − 530 = 570.
    QTest::newRow("room on the left only: left of it")
        << QRect(1100, 296, 726, 488) << QRect(0, 0, 1920, 1080) << QPoint(570, 296);
    // The window spans 200 to 926, leaving 354 pixels on the right and 200 on the left, neither of
    // them 530, so the page goes against the right edge at 1280 − 530 = 750 and overlaps the
    // window.
    QTest::newRow("room on neither side: against the edge of the roomier one")
        << QRect(200, 100, 726, 488) << QRect(0, 0, 1280, 900) << QPoint(750, 100);
    // Level with the window, its bottom would be 700 + 490 = 1190, past 1080, so it is raised to
    // 1080 − 490 = 590.
    QTest::newRow("a window low on the screen: the page raised to stay on it")
        << QRect(597, 700, 726, 300) << QRect(0, 0, 1920, 1080) << QPoint(1323, 590);
    // The page's x is the window's right edge on the second screen: 2197 + 726 = 2923.
    QTest::newRow("a second screen to the right: beside it on that screen")
        << QRect(2197, 277, 726, 488) << QRect(1920, 0, 1920, 1080) << QPoint(2923, 277);
}

void CentreOnScreenTest::placesAPageBesideTheWindow() {
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    const QSize page(530, 490);
    const QPoint placed = BesideTopLeft(window, page, available);
    QCOMPARE(placed, topLeft);
    // Unlike the frame check, every row here demands that the whole page lies inside the available
    // area.
    QVERIFY(available.contains(QRect(placed, page)));
}

QTEST_MAIN(CentreOnScreenTest)
#include "centre_on_screen_test.moc"
