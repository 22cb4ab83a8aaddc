// SPDX-License-Identifier: MIT
// The "Справка" menu as a user meets it: last in the menu bar, reached from the keyboard, F1 for
// the page on reading the result, whose figures are the estimator's, and the about box with the
// program's version, licence, Qt and a link the keyboard opens.

#include "AboutBox.h"
#include "ResultHelp.h"
#include "estimator.h"
#include "main_form_fixture.h"
#include "rating_text.h"
#include "tarvel_version.h"
#include "url_catcher.h"
#include "wide_screen.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBrowser>

#include <ranges>

namespace {

QString Plain(const QString& richText) {
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText().simplified();
}

// The estimate of `ratings`: how many types are listed, and how many bases count.
std::pair<int, int> Estimate(const Ratings& ratings) {
    tarvel::TypeEstimator estimator;
    tarvel::ResultList list;
    estimator.EstimateTypes(tarvel::ComposeRatingText(ratings), list);
    return {int(list.size()), estimator.InfluencingBases()};
}

} // namespace

class HelpMenuTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    QMenu* helpMenu() const { return form->findChild<QMenu*>("HelpMenu"); }

    template <typename Window> Window* shown(const char* name) const {
        auto* window = form->findChild<Window*>(name);
        return window && window->isVisible() ? window : nullptr;
    }

    void activate() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void helpMenuComesLastWithItsTwoCommands() {
        const QList<QAction*> menus = form->menuBar()->actions();
        QVERIFY(!menus.isEmpty());
        QCOMPARE(menus.last()->menu(), helpMenu());
        QCOMPARE(menus.last()->text().remove(u'&'), QStringLiteral("Справка"));
        QStringList items;
        for (const QAction* item : helpMenu()->actions())
            items.append(item->text().remove(u'&'));
        QCOMPARE(items, (QStringList{"Как читать результат", "О программе"}));
        QCOMPARE(helpMenu()->actions().first()->shortcut(),
                 QKeySequence(QKeySequence::HelpContents));
    }

    // Alt and the underlined letter open the menu, the underlined letter of a command takes it.
    void keyboardOpensTheMenuAndItsCommands() {
        activate();
        QTest::sendKeyEvent(QTest::Click, form.get(), Qt::Key(u'С'), QStringLiteral("с"),
                            Qt::AltModifier);
        QTRY_VERIFY(helpMenu()->isVisible());
        QTest::sendKeyEvent(QTest::Click, helpMenu(), Qt::Key(u'О'), QStringLiteral("о"),
                            Qt::NoModifier);
        QTRY_VERIFY(shown<TAboutBox>("AboutBox"));
    }

    // The page stays open beside the window, hiding none of it; F1 again brings back the same one.
    void f1OpensTheResultHelpOnce() {
        activate();
        QTest::keyClick(form.get(), Qt::Key_F1);
        TResultHelp* help = shown<TResultHelp>("ResultHelp");
        QVERIFY(help);
        QVERIFY(!help->isModal());
        QCOMPARE(help->windowTitle(), QStringLiteral("Как читать результат"));
        QVERIFY(!help->frameGeometry().intersects(form->frameGeometry()));
        QVERIFY(form->screen()->availableGeometry().contains(help->frameGeometry()));
        activate();
        QTest::keyClick(form.get(), Qt::Key_F1);
        QCOMPARE(form->findChildren<TResultHelp*>().size(), 1);
        QVERIFY(help->isVisible());
    }

    // Before the result is explained, how to rate: towards the pole that fits, 0 for open.
    void resultHelpBeginsWithHowToRate() {
        const QString page = Plain(TResultHelp::Page());
        QVERIFY2(page.startsWith(QStringLiteral("Как оценивать")), qPrintable(page.left(40)));
        const qsizetype result = page.indexOf(QStringLiteral("Проценты"));
        for (const char* step : {"к полюсу, который подходит", "На 0 признак остается открытым"}) {
            const qsizetype at = page.indexOf(QString::fromUtf8(step));
            QVERIFY2(at >= 0 && at < result, step);
        }
    }

    void resultHelpNamesTheWindowsCaptions() {
        const QString page = Plain(TResultHelp::Page());
        for (const char* caption :
             {"«Выбор»", "«Комбинации ...»", "«Подсвечивать степень уверенности»"})
            QVERIFY2(page.contains(QString::fromUtf8(caption)), caption);
    }

    // Each figure the page quotes, with the ratings it speaks of, as the estimator gives it.
    void resultHelpFiguresAreTheEstimators_data() {
        QTest::addColumn<Ratings>("ratings");
        QTest::addColumn<int>("types");
        QTest::addColumn<int>("bases");
        QTest::addColumn<QString>("quoted");
        Ratings allRated;
        allRated.fill(1);
        QTest::newRow("nothing rated: every type, all bases")
            << Ratings{} << 16 << 840 << "пока ничего не оценено, все 840";
        QTest::newRow("one rating of -4: eight types")
            << Ratings{-4} << 8 << 224 << "Одна оценка −4 оставляет восемь типов из шестнадцати";
        QTest::newRow("one rating: the bases that hold its trait")
            << Ratings{2} << 16 << 224 << "после одной оценки — 224 базиса";
        QTest::newRow("the first four traits: one basis, one type")
            << Ratings{4, -4, 4, -4} << 1 << 1 << "такой базис один, и в списке остается один тип";
        QTest::newRow("all fifteen rated: all bases again")
            << allRated << 16 << 840 << "когда оценены все пятнадцать признаков, их снова 840";
    }
    void resultHelpFiguresAreTheEstimators() {
        QFETCH(Ratings, ratings);
        QFETCH(QString, quoted);
        const auto [types, bases] = Estimate(ratings);
        QTEST(types, "types");
        QTEST(bases, "bases");
        QVERIFY2(Plain(TResultHelp::Page()).contains(quoted), qPrintable(quoted));
    }

    void aboutSaysNameVersionLicenceQtAndAddress() {
        const QString text = Plain(TAboutBox::Text());
        for (const QString& part :
             {QStringLiteral("Тарвель"), QStringLiteral("Версия ") + tarvel::Version,
              QStringLiteral("MIT"), QStringLiteral("Qt ") + qVersion()})
            QVERIFY2(text.contains(part), qPrintable(part));
        TAboutBox about(form.get());
        auto* link = about.findChild<QLabel*>("AboutLink");
        QVERIFY(link);
        QCOMPARE(link->text(), label3->text());
    }

    // Tab reaches the link on its own, which a screen reader names as a link, and Enter opens it;
    // the box keeps the window usable meanwhile. Its text is said once, by the one label that
    // holds it.
    void aboutLinkOpensFromTheKeyboard() {
        helpMenu()->actions().last()->trigger();
        TAboutBox* about = shown<TAboutBox>("AboutBox");
        QVERIFY(about);
        QVERIFY(!about->isModal());
        QTRY_VERIFY(about->isActiveWindow());
        auto* link = about->findChild<QLabel*>("AboutLink");
        QVERIFY(link);
        QTRY_VERIFY(about->focusWidget());
        for (int tab = 0; tab < 3 && about->focusWidget() != link; ++tab)
            QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
        QCOMPARE(about->focusWidget(), link);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(accessible->role(), QAccessible::Link);
        QCOMPARE(accessible->text(QAccessible::Name), label3->text());
        QVERIFY(
            QAccessible::queryAccessibleInterface(about)->text(QAccessible::Description).isEmpty());
        UrlCatcher browser;
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(label3->text())});
    }
};

// On a screen as wide as a desktop's, with room beside the window, which the offscreen platform's
// 800 x 600 screen does not have.
int main(int argc, char* argv[]) {
    QTemporaryFile screens(QStringLiteral("screens-XXXXXX.json"));
    if (!UseWideOffscreenScreen(screens))
        return 1;
    QApplication application(argc, argv);
    HelpMenuTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "help_menu_test.moc"
