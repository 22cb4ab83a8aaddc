// SPDX-License-Identifier: MIT
// The font reading thread of start-up: it ends whether or not the application came to stand, once
// it has read the database the main thread finds the design font's family there, and the main
// thread measures its texts alike while the reader goes on to the fallback fonts.

#include "DesignFont.h"
#include "FontWarmUp.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <future>
#include <vector>

class FontWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    // The program leaves before its application when that cannot connect to the display: the
    // reader has to stop after the configuration, as the database would abort without it.
    void endsWithoutTheApplication() {
        auto lifetime = std::async(std::launch::async, [] { TFontWarmUp fonts; });
        QVERIFY2(lifetime.wait_for(std::chrono::seconds(30)) == std::future_status::ready,
                 "the reader did not end");
    }

    void readsTheDatabaseOnceTheApplicationStands() {
        TFontWarmUp fonts;
        int argc = 1;
        char name[] = "tarvel-ui-font-warm-up-tests";
        char* argv[] = {name, nullptr};
        QGuiApplication application(argc, argv);
        fonts.ApplicationReady();
        fonts.WaitForDatabase();
        QVERIFY(QFontDatabase::families().contains(DesignFont().family()));
        fonts.Wait();
    }

    // The window measures its texts while the reader still picks the fallback fonts: both threads
    // in Qt's fonts at once, which must give the main thread the widths it gets alone.
    void mainThreadMeasuresWhileTheReaderPicksFallbacks() {
        const QString texts[] = {QStringLiteral("Экстраверт"), QStringLiteral("Интроверт"),
                                 QStringLiteral("ENTJ 6%"), QStringLiteral("Базисов: 840")};
        TFontWarmUp fonts;
        int argc = 1;
        char name[] = "tarvel-ui-font-warm-up-tests";
        char* argv[] = {name, nullptr};
        QGuiApplication application(argc, argv);
        fonts.ApplicationReady();
        fonts.WaitForDatabase();
        QFont bold = DesignFont();
        bold.setBold(true);
        std::vector<int> alongside;
        for (const QFont& font : {DesignFont(), bold})
            for (const QString& text : texts)
                alongside.push_back(QFontMetrics(font).horizontalAdvance(text));
        fonts.Wait();
        std::vector<int> alone;
        QFontDatabase::removeAllApplicationFonts(); // empties every cached font engine
        for (const QFont& font : {DesignFont(), bold})
            for (const QString& text : texts)
                alone.push_back(QFontMetrics(font).horizontalAdvance(text));
        QCOMPARE(alongside, alone);
    }
};

QTEST_APPLESS_MAIN(FontWarmUpTest)
#include "font_warm_up_test.moc"
