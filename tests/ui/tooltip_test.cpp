// SPDX-License-Identifier: MIT
// Tooltips at a readable width: a long tip breaks at its spaces into full lines no wider than a
// readable line, a short one stays as it is, and the main window's tips, shown as a user hovers,
// stay that narrow while a screen reader still hears each one unbroken.

#include "ControlTips.h"
#include "WrappedToolTip.h"
#include "main_form_fixture.h"
#include "tooltips.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace {

int ReadableWidth() {
    return QFontMetrics(QToolTip::font()).averageCharWidth() * ReadableToolTipLength;
}

int LineWidth(const QString& line) {
    return QFontMetrics(QToolTip::font()).horizontalAdvance(line);
}

// The tooltip on screen, if one is shown.
QWidget* ShownTip() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("qtooltip_label") && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

class ToolTipTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    // Hovering as a user does, with the pointer at the middle of `control`.
    static void hover(QWidget* control) {
        const QPoint middle = control->rect().center();
        QHelpEvent hovered(QEvent::ToolTip, middle, control->mapToGlobal(middle));
        QApplication::sendEvent(control, &hovered);
    }

    QList<QWidget*> tippedControls() const {
        QList<QWidget*> controls{btnCalc, btnReset, btnExit, btnSelect, cbAuto, panel3, cbLight};
        for (int trait = 0; trait < tarvel::TraitCount; ++trait)
            controls << leftPoles[trait] << rightPoles[trait];
        return controls;
    }

private slots:
    void cleanup() {
        QToolTip::hideText();
        if (form)
            closeWindow();
    }

    void shortTipStaysAsItIs_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a command's tip") << "Вернуть все ползунки к 0";
        QTest::newRow("lines of its own") << "Анна: +2\nБорис: −1";
        QTest::newRow("no tip") << "";
    }
    void shortTipStaysAsItIs() {
        QFETCH(QString, text);
        QCOMPARE(WrappedToolTip(text), text);
    }

    void longTipBreaksIntoFullReadableLines_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("the basis counter's")
            << QCoreApplication::translate("TMainForm", tips::Counter);
        QTest::newRow("a word longer than a line")
            << "Файл " + QString(2 * ReadableToolTipLength, u'ж') + " не найден, проверьте путь";
        QTest::newRow("runs of spaces") << QStringLiteral("раз  два   три ").repeated(12);
    }
    void longTipBreaksIntoFullReadableLines() {
        QFETCH(QString, text);
        const QString tip = WrappedToolTip(text);
        QCOMPARE(Unbroken(tip), text);
        const QStringList lines = tip.split(u'\n');
        QVERIFY(lines.size() > 1);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            QVERIFY2(LineWidth(line) <= ReadableWidth() || !line.contains(u' '), qPrintable(line));
            if (i + 1 < lines.size()) {
                const QString nextWord = lines[i + 1].section(u' ', 0, 0);
                QVERIFY2(LineWidth(line + u' ' + nextWord) > ReadableWidth(), qPrintable(line));
            }
        }
    }

    // Each tip as it shows on hovering, no wider than a readable line and its frame (with a
    // character's room for how the label lays the line out); a screen reader hears the same text
    // without the breaks.
    void windowsTipsShowAtAReadableWidth() {
        openWindow();
        const int frame = 2 * (1 + form->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth)) +
                          QFontMetrics(QToolTip::font()).averageCharWidth();
        for (QWidget* control : tippedControls()) {
            const QString spoken =
                QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
            QVERIFY2(!spoken.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!spoken.contains(u'\n'), qPrintable(spoken));
            QCOMPARE(Unbroken(control->toolTip()), spoken);
            hover(control);
            const QWidget* tip = ShownTip();
            QVERIFY2(tip, qPrintable(control->objectName()));
            QVERIFY2(tip->width() <= ReadableWidth() + frame, qPrintable(spoken));
        }
    }
};

QTEST_MAIN(ToolTipTest)
#include "tooltip_test.moc"
