// SPDX-License-Identifier: MIT
// The track bar on its own: when it raises Changed(), how keys, clicks and drags move it, what it
// draws and what a screen reader learns of it.

#include "TrackBar.h"
#include "pixels.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Nine positions, -4 to +4, one per tick: drawsOneTickPerPosition expects 2 * 4 + 1 = 9 tick runs,
// and the accessible range is checked against ±MaxPosition.
constexpr int MaxPosition = 4;
// The bar is wide enough for a click one pixel from either end to land well away from the thumb,
// which rests at x = 75 while the value is 0.
constexpr QSize BarSize{150, 28};

// A style under which QSlider jumps straight to a left-button click.
class JumpingStyle : public QProxyStyle {
public:
    // Only the hint for which buttons set the value absolutely is changed, and it answers just the
    // left button; every other hint falls through to the proxied style, so the bar otherwise looks
    // and acts as it does by default.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Slider_AbsoluteSetButtons)
            return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// Each test gets a new bar and a new spy from init() and loses both in cleanup(); only the jumping
// style lives through the whole run.
class TrackBarTest : public QObject {
    Q_OBJECT

private:
    // Made once in initTestCase() and held here rather than by any bar, so a bar given it in
    // mouseClick() never outlives it.
    std::unique_ptr<JumpingStyle> jumpingStyle;
    std::unique_ptr<TTrackBar> bar;
    // Records every Changed() the bar raises; its count is the "expectedChanges" column of each
    // data table.
    std::unique_ptr<QSignalSpy> changes;

    // Moves the bar to `position` without counting it.
    void startAt(int position) {
        // Moving the bar from code raises Changed() too, so the spy is cleared afterwards and
        // counts only what the test step itself raises.
        bar->setValue(position);
        changes->clear();
    }
    // With the range symmetric about 0 and the value 0, the thumb sits at the middle of the bar.
    QPoint thumbCentre() const { return {bar->width() / 2, bar->height() / 2}; }
    // One or two pixels inside the edge: still on the bar, yet as far from the thumb as a click
    // can go.
    QPoint leftEnd() const { return {1, bar->height() / 2}; }
    QPoint rightEnd() const { return {bar->width() - 2, bar->height() / 2}; }
    // Renders the bar as it is now, without the test needing to wait for it to be painted on
    // screen.
    QImage rendered() const { return bar->grab().toImage(); }

private slots:
    // One style object for the whole run; only the cases that ask for it put it on their bar.
    void initTestCase() { jumpingStyle = std::make_unique<JumpingStyle>(); }

    // Set up as a trait row's slider: the thumb starts at 0, in the middle of the bar.
    void init() {
        // A new bar for each test, so a value, palette or style left by one case never reaches the
        // next.
        bar = std::make_unique<TTrackBar>();
        bar->setRange(-MaxPosition, MaxPosition);
        bar->setTickPosition(QSlider::TicksBelow);
        bar->setTickInterval(1);
        // A page step of 1 makes PageUp and PageDown move the bar by the same single step as the
        // arrow keys, as the key rows expect.
        bar->setPageStep(1);
        bar->resize(BarSize);
        bar->show();
        // Clicks and drags need the real geometry, so the test waits until the bar is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
        // The spy is made after setup, so none of the changes made while setting up are counted.
        changes = std::make_unique<QSignalSpy>(bar.get(), &TTrackBar::Changed);
    }

    // The spy goes first because it is connected to the bar.
    void cleanup() {
        changes.reset();
        bar.reset();
    }

    // Changed() comes only when the clamped value differs from the current one: from 4, a request
    // for 6 clamps to 4, so nothing is raised; from 0, a request for 9 clamps to 4 and raises
    // once.
    void settingValueFromCodeRaisesOnlyActualChanges_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expectedValue");
        QTest::addColumn<int>("expectedChanges");
        QTest::newRow("a new value") << 0 << 3 << 3 << 1;
        QTest::newRow("the value it has") << 2 << 2 << 2 << 0;
        QTest::newRow("above the range clamps to +4") << 0 << 9 << 4 << 1;
        QTest::newRow("below the range clamps to -4") << 0 << -7 << -4 << 1;
        QTest::newRow("clamped to where it stands") << 4 << 6 << 4 << 0;
    }
    void settingValueFromCodeRaisesOnlyActualChanges() {
        QFETCH(int, start);
        QFETCH(int, requested);
        startAt(start);
        bar->setValue(requested);
        QTEST(bar->value(), "expectedValue");
        QTEST(int(changes->count()), "expectedChanges");
    }

    // A key click is a press and a release, so a key that moves the bar raises twice: once for the
    // step and once for the closing on release. At an end the step goes nowhere and only the
    // closing comes; a key the bar ignores raises nothing.
    void keyClickRaisesStepAndClosing_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("expectedValue");
        QTest::addColumn<int>("expectedChanges");
        QTest::newRow("right steps up") << 0 << Qt::Key_Right << 1 << 2;
        QTest::newRow("left steps down") << 0 << Qt::Key_Left << -1 << 2;
        QTest::newRow("page up steps up") << 0 << Qt::Key_PageUp << 1 << 2;
        QTest::newRow("page down steps down") << 0 << Qt::Key_PageDown << -1 << 2;
        QTest::newRow("home jumps to -4") << 2 << Qt::Key_Home << -4 << 2;
        QTest::newRow("end jumps to +4") << -1 << Qt::Key_End << 4 << 2;
        QTest::newRow("right at +4 only closes") << 4 << Qt::Key_Right << 4 << 1;
        QTest::newRow("home at -4 only closes") << -4 << Qt::Key_Home << -4 << 1;
        QTest::newRow("a key the bar leaves alone") << 0 << Qt::Key_A << 0 << 0;
    }
    void keyClickRaisesStepAndClosing() {
        QFETCH(int, start);
        QFETCH(Qt::Key, key);
        startAt(start);
        QTest::keyClick(bar.get(), key);
        QTEST(bar->value(), "expectedValue");
        QTEST(int(changes->count()), "expectedChanges");
    }

    // Two auto-repeat release and press pairs follow the first press. Each press steps the bar (0
    // to 1 to 2 to 3), giving three changes, and the repeats' releases do not close. Only the
    // final real release adds the fourth, closing change.
    void heldKeyRaisesEveryRepeatAndClosesOnce() {
        QTest::keyPress(bar.get(), Qt::Key_Right);
        for (int repeat = 0; repeat < 2; ++repeat) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(bar.get(), &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(bar.get(), &press);
        }
        QCOMPARE(changes->count(), 3);
        QTest::keyRelease(bar.get(), Qt::Key_Right);
        QCOMPARE(bar->value(), 3);
        QCOMPARE(changes->count(), 4);
    }

    // With either style, a left click away from the thumb moves the bar one step towards the click
    // and then closes, for two changes; the right and middle buttons move nothing and raise
    // nothing.
    void mouseClick_data() {
        QTest::addColumn<bool>("jumpingStyle");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("atRightEnd");
        QTest::addColumn<int>("expectedValue");
        QTest::addColumn<int>("expectedChanges");
        QTest::newRow("right of the thumb") << false << Qt::LeftButton << true << 1 << 2;
        QTest::newRow("left of the thumb") << false << Qt::LeftButton << false << -1 << 2;
        QTest::newRow("right of the thumb, jumping style")
            << true << Qt::LeftButton << true << 1 << 2;
        QTest::newRow("left of the thumb, jumping style")
            << true << Qt::LeftButton << false << -1 << 2;
        QTest::newRow("right button") << false << Qt::RightButton << true << 0 << 0;
        QTest::newRow("middle button, jumping style") << true << Qt::MiddleButton << true << 0 << 0;
    }
    void mouseClick() {
        QFETCH(bool, jumpingStyle);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, atRightEnd);
        // The style goes on this bar only, and cleanup() destroys the bar, so no later case runs
        // under it.
        if (jumpingStyle)
            bar->setStyle(this->jumpingStyle.get());
        QTest::mouseClick(bar.get(), button, {}, atRightEnd ? rightEnd() : leftEnd());
        QTEST(bar->value(), "expectedValue");
        QTEST(int(changes->count()), "expectedChanges");
    }

    // A click on the thumb leaves the value at 0, yet its release still raises the closing change
    // once.
    void clickOnThumbOnlyCloses() {
        QTest::mouseClick(bar.get(), Qt::LeftButton, {}, thumbCentre());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(changes->count(), 1);
    }

    // The pointer moves one pixel at a time, so the bar passes through each of +1 to +4 and raises
    // four changes; the release adds the fifth, closing one.
    void dragRaisesEveryStepAndClosesOnRelease() {
        QTest::mousePress(bar.get(), Qt::LeftButton, {}, thumbCentre());
        for (int x = thumbCentre().x(); x <= rightEnd().x(); ++x)
            QTest::mouseMove(bar.get(), {x, thumbCentre().y()});
        QCOMPARE(bar->value(), 4);
        QCOMPARE(changes->count(), 4);
        QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, rightEnd());
        QCOMPARE(changes->count(), 5);
    }

    // The jump to the right end and the jump back each raise one change, and the release closes,
    // making three, even though the value ends where it began.
    void dragBackToTheStartStillCloses() {
        QTest::mousePress(bar.get(), Qt::LeftButton, {}, thumbCentre());
        QTest::mouseMove(bar.get(), rightEnd());
        QTest::mouseMove(bar.get(), thumbCentre());
        QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, thumbCentre());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(changes->count(), 3);
    }

    // A screen reader's request is clamped like one from code: 7 becomes 4. An unchanged value
    // raises nothing, and no closing change follows a request.
    void accessibleValueChangeRaisesOnce_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("expectedValue");
        QTest::addColumn<int>("expectedChanges");
        QTest::newRow("a new value") << 2 << 2 << 1;
        QTest::newRow("the value it has") << 0 << 0 << 0;
        QTest::newRow("beyond the range") << 7 << 4 << 1;
    }
    void accessibleValueChangeRaisesOnce() {
        QFETCH(int, requested);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar.get());
        QVERIFY(accessible && accessible->valueInterface());
        accessible->valueInterface()->setCurrentValue(requested);
        QTEST(bar->value(), "expectedValue");
        QTEST(int(changes->count()), "expectedChanges");
    }

    // The value names the pole the position leans to, with the distance from 0 out of 4; the sign
    // picks the pole (plus is the right pole, minus the left), and 0 names no pole.
    void accessibleNameAndValueSpeakOfThePoles_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("value");
        QTest::newRow("+2 leans right") << 2 << "Интроверсия, уверенность 2 из 4";
        QTest::newRow("+4, the right end") << 4 << "Интроверсия, уверенность 4 из 4";
        QTest::newRow("-1 leans left") << -1 << "Экстраверсия, уверенность 1 из 4";
        QTest::newRow("-4, the left end") << -4 << "Экстраверсия, уверенность 4 из 4";
        QTest::newRow("0 leans nowhere") << 0 << "нет оценки";
    }
    void accessibleNameAndValueSpeakOfThePoles() {
        QFETCH(int, position);
        // Pole names are given before the interface is read, because both the accessible name and
        // the value text are built from them.
        bar->SetPoleNames("Экстраверсия", "Интроверсия");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar.get());
        QVERIFY(accessible && accessible->valueInterface());
        bar->setValue(position);
        QCOMPARE(accessible->role(), QAccessible::Slider);
        // The name joins the left pole and the right pole with a dash, whatever the position.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Экстраверсия — Интроверсия"));
        QTEST(accessible->text(QAccessible::Value), "value");
        QCOMPARE(accessible->valueInterface()->currentValue().toInt(), position);
    }

    // The value text follows key moves: Left from 0 gives -1, which is the left pole at 1 of 4;
    // End then gives +4, the right pole at 4 of 4.
    void accessibleValueFollowsTheKeysWithinTheRange() {
        bar->SetPoleNames("Статика", "Динамика");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar.get());
        QVERIFY(accessible && accessible->valueInterface());
        QTest::keyClick(bar.get(), Qt::Key_Left);
        QCOMPARE(accessible->text(QAccessible::Value),
                 QStringLiteral("Статика, уверенность 1 из 4"));
        QTest::keyClick(bar.get(), Qt::Key_End);
        QCOMPARE(accessible->text(QAccessible::Value),
                 QStringLiteral("Динамика, уверенность 4 из 4"));
        QAccessibleValueInterface* value = accessible->valueInterface();
        QCOMPARE(value->minimumValue().toInt(), -MaxPosition);
        QCOMPARE(value->maximumValue().toInt(), MaxPosition);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
    }

    // With the highlight set to pure red, the red columns must reach past zero by more than a
    // pixel on each side the selection covers, and an empty selection draws none.
    void selectionIsDrawnBetweenItsEnds_data() {
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selEnd");
        QTest::addColumn<bool>("leftOfZero");
        QTest::addColumn<bool>("rightOfZero");
        QTest::newRow("0 to +3") << 0 << 3 << false << true;
        QTest::newRow("-3 to 0") << -3 << 0 << true << false;
        QTest::newRow("-2 to +2") << -2 << 2 << true << true;
        QTest::newRow("empty") << 0 << 0 << false << false;
    }
    void selectionIsDrawnBetweenItsEnds() {
        QFETCH(int, selStart);
        QFETCH(int, selEnd);
        QFETCH(bool, leftOfZero);
        QFETCH(bool, rightOfZero);
        const QColor highlight(255, 0, 0);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Highlight, highlight);
        bar->setPalette(palette);
        bar->clearFocus(); // its frame is drawn in the highlight too
        bar->SetSelection(selStart, selEnd);

        const QList<int> columns = ColumnsWith(rendered(), highlight);
        // The zero position lies under the thumb centre, since the bar's value is 0 here.
        const int zero = thumbCentre().x();
        // The one-pixel margin on each side of zero keeps a drawing that only touches the zero
        // column from counting as reaching left or right.
        QCOMPARE(!columns.isEmpty() && columns.first() < zero - 1, leftOfZero);
        QCOMPARE(!columns.isEmpty() && columns.last() > zero + 1, rightOfZero);
        if (!columns.isEmpty()) {
            // However far the selection reaches, it is drawn strictly inside the bar's two ends.
            QVERIFY(columns.first() > leftEnd().x());
            QVERIFY(columns.last() < rightEnd().x());
        }
    }

    // Ticks are drawn in the WindowText colour, so with that set to pure green, each group of
    // adjacent green columns is one tick.
    void drawsOneTickPerPosition() {
        const QColor tickColour(0, 255, 0);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::WindowText, tickColour);
        bar->setPalette(palette);
        QCOMPARE(RunsIn(ColumnsWith(rendered(), tickColour)), 2 * MaxPosition + 1);
    }
};

QTEST_MAIN(TrackBarTest)
#include "trackbar_test.moc"
