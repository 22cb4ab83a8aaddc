// SPDX-License-Identifier: MIT
// The font reading thread of start-up: it ends whether or not the application came to stand, and
// once it has read the database the main thread finds the design font's family there.

#include "DesignFont.h"
#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <future>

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
        fonts.Wait();
        QVERIFY(QFontDatabase::families().contains(DesignFont().family()));
    }
};

QTEST_APPLESS_MAIN(FontWarmUpTest)
#include "font_warm_up_test.moc"
