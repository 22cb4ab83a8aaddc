// SPDX-License-Identifier: MIT
// The menu bar as a user meets it: "Файл" and "Правка" with their commands and the platform's
// standard keys, reached from the keyboard by their underlined letters, each item doing what its
// button or shortcut does.

#include "main_form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

namespace {

// A menu as it reads: each item's text and, after a blank, its keys; a separator as "—", a
// submenu's title followed by "▸".
QStringList Items(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            items.append(QStringLiteral("—"));
        else if (action->menu())
            items.append(action->text() + QStringLiteral(" ▸"));
        else
            items.append(
                (action->text() + u' ' + action->shortcut().toString(QKeySequence::PortableText))
                    .trimmed());
    }
    return items;
}

QString Keys(QKeySequence::StandardKey key) {
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// A key of a Cyrillic letter as the keyboard sends it, with Alt or alone.
void TypeLetter(QWidget* target, QChar letter, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()),
                        QString(letter.toLower()), modifiers);
}

// The letter a text underlines.
QChar Mnemonic(const QString& text) {
    return text.at(text.indexOf(u'&') + 1);
}

} // namespace

class MenuBarTest : public QObject, private MainFormFixture {
    Q_OBJECT

    QMenu* menuTitled(const QString& title) const {
        for (QAction* action : form->menuBar()->actions())
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }

    // The menu a user opened, if any.
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // Alt and the letter a menu's title underlines, as from a menu bar.
    static void typeMnemonic(QWidget* target, const QString& title) {
        TypeLetter(target, Mnemonic(title), Qt::AltModifier);
    }

private slots:
    void init() {
        openWindow();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() {
        if (QMenu* open = openMenu())
            open->close();
        closeWindow();
    }

    void menuBarHoldsFileEditThenHelp() {
        QStringList titles;
        for (const QAction* action : form->menuBar()->actions())
            titles.append(action->text());
        QCOMPARE(titles, QStringList({"&Файл", "&Правка", "&Справка"}));
    }

    void fileMenuReadsAsDesigned() {
        const QMenu* file = menuTitled("&Файл");
        QVERIFY(file);
        QCOMPARE(
            Items(*file),
            QStringList({"&Открыть… " + Keys(QKeySequence::Open), "Открыть &недавний ▸",
                         "&Сохранить " + Keys(QKeySequence::Save), "Сохранить &как… Ctrl+Shift+S",
                         "—", ("В&ыход " + Keys(QKeySequence::Quit)).trimmed()}));
    }

    void editMenuReadsAsDesigned() {
        const QMenu* edit = menuTitled("&Правка");
        QVERIFY(edit);
        QCOMPARE(Items(*edit),
                 QStringList({"&Отменить " + Keys(QKeySequence::Undo),
                              "&Повторить " + Keys(QKeySequence::Redo), "—",
                              "&Копировать " + Keys(QKeySequence::Copy),
                              "&Вставить " + Keys(QKeySequence::Paste), "—", "&Сброс"}));
    }

    void altAndTheUnderlinedLetterOpenAMenu_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("Alt+Ф") << "&Файл";
        QTest::newRow("Alt+П") << "&Правка";
    }
    void altAndTheUnderlinedLetterOpenAMenu() {
        QFETCH(QString, title);
        typeMnemonic(sliders[3], title);
        QTRY_COMPARE(openMenu(), menuTitled(title));
        QCOMPARE(sliders[3]->value(), 0);
    }

    // Alt+Ф, then "ы" of "Выход": the keyboard alone ends the program.
    void theKeyboardAloneReachesExit() {
        typeMnemonic(sliders[0], "&Файл");
        QTRY_VERIFY(openMenu());
        TypeLetter(openMenu(), Mnemonic("В&ыход"), Qt::NoModifier);
        QTRY_VERIFY(!form->isVisible());
    }

    void theKeyboardAloneReachesReset() {
        setSliders({2, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
        typeMnemonic(sliders[0], "&Правка");
        QTRY_VERIFY(openMenu());
        TypeLetter(openMenu(), Mnemonic("&Сброс"), Qt::NoModifier);
        QTRY_COMPARE(sliders[14]->value(), 0);
        QCOMPARE(sliders[0]->value(), 0);
        QCOMPARE(sliders[2]->value(), 0);
    }

    // Three sliders move, each with its calculation, and the reset runs one more.
    void resetInTheMenuIsTheButtonsReset() {
        setSliders({2, 0, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
        form->findChild<QAction*>("ActionReset")->trigger();
        for (TTrackBar* slider : sliders)
            QCOMPARE(slider->value(), 0);
        QCOMPARE(calculations->count(), 4);
    }

    void exitInTheMenuAsksAsTheButtonDoes() {
        setSliders({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Cancel;
        form->findChild<QAction*>("ActionExit")->trigger();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(form->isVisible());
        dialogs.saveAnswer = TDocumentDialogs::SaveAnswer::Discard;
        form->findChild<QAction*>("ActionExit")->trigger();
        QCOMPARE(dialogs.questions.size(), 2);
        QVERIFY(!form->isVisible());
    }

    // The menu bar and the context menu hold the same commands, with the same keys.
    void theContextMenusCommandsAreTheMenuBars() {
        QList<QAction*> inMenuBar;
        for (QAction* title : form->menuBar()->actions())
            inMenuBar += title->menu()->actions();
        for (QAction* command : form->DocumentCommands().Menu()->actions())
            if (!command->isSeparator())
                QVERIFY2(inMenuBar.contains(command), qPrintable(command->text()));
    }
};

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
