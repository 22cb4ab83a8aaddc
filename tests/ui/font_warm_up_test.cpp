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

namespace {

// Start-up's order: the reader first, then the application, which it is told of.
struct StartedFonts {
    StartedFonts() { fonts.ApplicationReady(); }
    ~StartedFonts() { fonts.Wait(); } // before the application ends

    TFontWarmUp fonts;
    int argc = 1;
    char name[29] = "tarvel-ui-font-warm-up-tests";
    char* argv[2] = {name, nullptr};
    QGuiApplication application{argc, argv};
};

// The widths of the texts in the design font and in its bold.
std::vector<int> Widths(const QStringList& texts) {
    QFont bold = DesignFont();
    bold.setBold(true);
    std::vector<int> widths;
    for (const QFont& font : {DesignFont(), bold})
        for (const QString& text : texts)
            widths.push_back(QFontMetrics(font).horizontalAdvance(text));
    return widths;
}

} // namespace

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
        StartedFonts started;
        started.fonts.WaitForDatabase();
        QVERIFY(QFontDatabase::families().contains(DesignFont().family()));
        started.fonts.Wait();
    }

    // The window measures its texts while the reader still picks the fallback fonts: both threads
    // in Qt's fonts at once, which must give the main thread the widths it gets alone.
    void mainThreadMeasuresWhileTheReaderPicksFallbacks() {
        const QStringList texts = {QStringLiteral("Экстраверт"), QStringLiteral("Интроверт"),
                                   QStringLiteral("ENTJ 6%"), QStringLiteral("Базисов: 840")};
        StartedFonts started;
        started.fonts.WaitForDatabase();
        const std::vector<int> alongside = Widths(texts);
        started.fonts.Wait();
        QFontDatabase::removeAllApplicationFonts(); // empties every cached font engine
        QCOMPARE(alongside, Widths(texts));
    }
};

QTEST_APPLESS_MAIN(FontWarmUpTest)
#include "font_warm_up_test.moc"
