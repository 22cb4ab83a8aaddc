// SPDX-License-Identifier: MIT
// A keyboard user sees which slider has the focus: in each palette a desktop may give, the focused
// slider is framed all round in a colour that stands out from the window as a graphic must, which
// the pixels of the drawn slider show, and the frame goes with the focus.

#include "Tones.h"
#include "main_form_fixture.h"
#include "palettes.h"
#include "pixels.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QTest>

namespace {

constexpr int FocusedTrait = 7;

// The colour that most of the pixels which differ between the two images show in `after`.
QColor CommonestChange(const QImage& before, const QImage& after) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                ++counts[after.pixel(x, y)];
    return CommonestOf(counts);
}

// Whether every pixel of the image's outermost ring shows the colour: a frame all round.
bool FramedIn(const QImage& image, QColor colour) {
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, 0) != colour || image.pixelColor(x, image.height() - 1) != colour)
            return false;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(0, y) != colour || image.pixelColor(image.width() - 1, y) != colour)
            return false;
    return true;
}

} // namespace

class FocusFrameTest : public QObject, private MainFormFixture {
    Q_OBJECT

private slots:
    void init() {
        openWindow();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        btnReset->setFocus(); // away from the slider under test
    }
    void cleanup() { closeWindow(); }

    void focusedSliderIsFramedApartFromTheWindow_data() {
        QTest::addColumn<QPalette>("palette");
        for (const auto& [name, palette] : DesktopPalettes())
            QTest::newRow(name) << palette;
    }
    void focusedSliderIsFramedApartFromTheWindow() {
        QFETCH(QPalette, palette);
        form->setPalette(palette);
        TTrackBar* slider = sliders[FocusedTrait];
        const QImage unfocused = slider->grab().toImage();
        QTest::keyClick(btnReset, Qt::Key_Tab, Qt::ShiftModifier); // back into the rows
        for (int trait = tarvel::TraitCount - 1; trait > FocusedTrait; --trait)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(slider->hasFocus());
        const QImage focused = slider->grab().toImage();

        const QColor frame = CommonestChange(unfocused, focused);
        QVERIFY(frame.isValid());
        QVERIFY(FramedIn(focused, frame));
        const QColor window = unfocused.pixelColor(0, 0);
        QCOMPARE(window, palette.color(QPalette::Window));
        const double contrast = ContrastRatio(frame, window);
        QVERIFY2(contrast >= MinGraphicContrast, qPrintable(QString::number(contrast)));

        QTest::keyClick(slider, Qt::Key_Tab);
        QCOMPARE(slider->grab().toImage(), unfocused);
    }
};

QTEST_MAIN(FocusFrameTest)
#include "focus_frame_test.moc"
