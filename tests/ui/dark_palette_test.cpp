// SPDX-License-Identifier: MIT
// The main window under a dark palette, as a platform theme sets it at start-up or a desktop
// switches to it while the program runs: measured by its pixels, every text it draws keeps the
// contrast a text needs against its background, the credits stay a tone between the text and the
// window, and the sliders highlight in the palette's highlight.

#include "Tones.h"
#include "main_form_fixture.h"
#include "palettes.h"
#include "pixels.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QTest>

namespace {

constexpr int OneTypeTraits = 4; // traits 0 to 3 at +4 leave one type, at 100%
constexpr int HighlightedRating = 2;

// When the dark palette comes, and to what.
enum class Switch { AppAtStartup, AppWhileRunning, WindowWhileRunning };

// How far the strongest pixel of `area` stands out from the colour most of it shows.
double TextContrastIn(const QImage& image, const QRect& area) {
    return StrongestContrastIn(image, area, CommonestColourBut(image, area, QColor()));
}

double TextContrastOf(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    return TextContrastIn(image, image.rect());
}

} // namespace

Q_DECLARE_METATYPE(Switch)

class DarkPaletteTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    QPalette startupPalette;

    QLabel* label(const char* name) {
        QLabel* found = nullptr;
        find(form.get(), found, name);
        return found;
    }

    void openDark(Switch when) {
        if (when == Switch::AppAtStartup)
            QApplication::setPalette(DarkPalette());
        openWindow();
        if (when == Switch::AppWhileRunning)
            QApplication::setPalette(DarkPalette()); // reaches the windows through their events
        else if (when == Switch::WindowWhileRunning)
            form->setPalette(DarkPalette());
        QTRY_COMPARE(form->palette().color(QPalette::Window),
                     DarkPalette().color(QPalette::Window));
    }

    static void switches() {
        QTest::addColumn<Switch>("when");
        QTest::newRow("the application's, at start-up") << Switch::AppAtStartup;
        QTest::newRow("the application's, while running") << Switch::AppWhileRunning;
        QTest::newRow("the window's, while running") << Switch::WindowWhileRunning;
    }

private slots:
    void init() { startupPalette = QApplication::palette(); }

    void cleanup() {
        closeWindow();
        QApplication::setPalette(startupPalette);
    }

    void everyTextKeepsItsContrast_data() { switches(); }
    void everyTextKeepsItsContrast() {
        QFETCH(Switch, when);
        openDark(when);
        for (int trait = 0; trait < OneTypeTraits; ++trait)
            sliders[trait]->setValue(tarvel::MaxRating);
        const QImage list = listView->viewport()->grab().toImage();
        QTreeWidgetItem* row = listView->topLevelItem(0);
        const QRect rowRect = listView->visualItemRect(row);
        const QList<std::pair<QString, double>> contrasts{
            {"the title", TextContrastOf(label("Label2"))},
            {"the credits", TextContrastOf(label("Label1"))},
            {"the link", TextContrastOf(label3)},
            {"a regular pole", TextContrastOf(leftPoles[0])},
            {"a bold pole", TextContrastOf(rightPoles[0])},
            {"a result's type",
             TextContrastIn(
                 list, rowRect.intersected(QRect(0, 0, listView->columnWidth(0), list.height())))},
            {"a result's percentage on its bar",
             TextContrastIn(list,
                            rowRect.intersected(QRect(listView->columnViewportPosition(1), 0,
                                                      listView->columnWidth(1), list.height())))},
        };
        for (const auto& [what, contrast] : contrasts)
            QVERIFY2(contrast >= MinTextContrast,
                     qPrintable(QStringLiteral("%1: %2").arg(what).arg(contrast)));
    }

    void creditsStayFainterThanTheTitle_data() { switches(); }
    void creditsStayFainterThanTheTitle() {
        QFETCH(Switch, when);
        openDark(when);
        const double credits = TextContrastOf(label("Label1"));
        const double title = TextContrastOf(label("Label2"));
        QVERIFY2(credits < title, qPrintable(QStringLiteral("%1 of %2").arg(credits).arg(title)));
    }

    void sliderHighlightsInThePalettesHighlight_data() { switches(); }
    void sliderHighlightsInThePalettesHighlight() {
        QFETCH(Switch, when);
        openDark(when);
        cbLight->setChecked(true);
        sliders[0]->setValue(HighlightedRating);
        const QImage image = sliders[0]->grab().toImage();
        const QColor highlight = sliders[0]->palette().color(QPalette::Highlight);
        QCOMPARE(highlight, DarkPalette().color(QPalette::Highlight));
        QVERIFY(!ColumnsWith(image, highlight).isEmpty());
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
