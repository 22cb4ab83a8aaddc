// SPDX-License-Identifier: MIT
// The window in Russian and in English: what it shows and says in each language, that every text
// fits its control at the designed sizes, that the English translation is complete, and how the
// program picks its language from the system and the command line.

#include "AboutBox.h"
#include "Language.h"
#include "MainFormDesign.h"
#include "MenuButton.h"
#include "RaterFiles.h"
#include "RatingErrorText.h"
#include "ResultHelp.h"
#include "TableTexts.h"
#include "main_form_fixture.h"
#include "tooltips.h"
#include "typology_tables.h"
#include "url_catcher.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

using tarvel::MaxRating;
using tarvel::TraitCount;

// A character of the Cyrillic script anywhere in a text makes a match, since QString::contains
// searches rather than matching the whole text; the tests use it to tell a Russian text from an
// English one.
const QRegularExpression Cyrillic(QStringLiteral("\\p{Cyrillic}"));

// The .ts messages that are not translated and in use: unfinished, obsolete or vanished ones, and
// any with an empty translation, each as its context and source.
QStringList UntranslatedMessages(const QString& tsFile) {
    QFile file(tsFile);
    // A file that cannot be opened yields a one-entry list, so the caller's emptiness check fails
    // with the path instead of passing on an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + tsFile};
    QStringList untranslated;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        // Only start elements are acted on, and atEnd also turns true on a parse error, so a
        // broken file ends the loop instead of spinning.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // In a .ts file each context's name element comes before its messages, and a message's
        // source comes before its translation, so context and source hold the right values when a
        // translation is reached.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The type attribute must be taken before readElementText, which moves the reader past
            // the start element and its attributes.
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            // Any type at all (unfinished, obsolete, vanished) counts. Only a typeless translation
            // has its text read, and it counts when that text is empty. For example, a message
            // "Сброс" in context TMainForm with type unfinished is listed as "TMainForm/Сброс
            // unfinished".
            if (!type.isEmpty() || xml.readElementText().isEmpty())
                untranslated.append(context + u'/' + source + u' ' + type);
        }
    }
    // The parse error is added after whatever was collected, so a malformed copy fails even when
    // nothing read before the error was untranslated.
    if (xml.hasError())
        untranslated.append(tsFile + QStringLiteral(": ") + xml.errorString());
    return untranslated;
}

// The .ts sources that spell "ё": the program's Russian writes "е" throughout, as its tables do.
QStringList SourcesWithYo(const QString& tsFile) {
    QFile file(tsFile);
    // As in UntranslatedMessages, an unreadable file shows up as a one-entry failure rather than
    // an empty, passing list.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + tsFile};
    QStringList spelled;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only source elements are checked; translations are English and have no letter to look
        // for.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source") {
            const QString source = xml.readElementText();
            // Both cases are checked, so a capital at the start of a sentence is caught too.
            if (source.contains(u'ё') || source.contains(u'Ё'))
                spelled.append(source);
        }
    }
    return spelled;
}

// The texts of a window whose width must fit: captions of buttons and check boxes, labels, a
// panel's caption. Empty when it fits, else what it needs and what it has.
QString Overflow(const QWidget* widget) {
    // The widget's own font is measured, so a bold pole label or a styled caption is judged in the
    // face it is drawn in.
    const QFontMetrics metrics(widget->font());
    const QStyle* style = widget->style();
    QString text;
    int room = 0;
    // A push button's room is its width less what the style puts around the caption. For example,
    // a 75 px button with a 6 px margin and a 2 px frame leaves 75 − 6 − 2·2 = 65 px.
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        text = button->text();
        // What QCommonStyle adds to a caption for the button's size hint.
        room = button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        // This is tested inside the push-button branch, so only a TMenuButton that is also a
        // QPushButton loses the extra width of its menu indicator.
        if (qobject_cast<const TMenuButton*>(button))
            room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        text = box->text();
        // The style option is built from the box itself with its caption, so the contents
        // rectangle the style returns is what remains beside the indicator and its spacing.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = text;
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        const QRect rect = label->contentsRect();
        // The label's own alignment and word wrap go into the layout flags, so the bounding
        // rectangle shows where the text is actually placed, not just how wide it is.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(rect, flags, text);
        // Containment catches overflow on every side. Example: centred text 120 px wide in a 100
        // px contents rectangle starting at 0 gets x = (100 − 120) / 2 = −10 and is reported with
        // its needed size and position.
        if (!rect.contains(needed))
            return QStringLiteral("\"%1\" needs %2x%3 at %4,%5 of %6x%7")
                .arg(text)
                .arg(needed.width())
                .arg(needed.height())
                .arg(needed.x())
                .arg(needed.y())
                .arg(rect.width())
                .arg(rect.height());
        // Labels return here, so the single-line width comparison below applies only to buttons
        // and check boxes.
        return {};
    } else {
        // A control of any other class gets a message naming it, so a listed control that has no
        // rule fails instead of passing unmeasured.
        return QStringLiteral("no fit rule for ") + widget->objectName();
    }
    // The caption is measured as one line; a width exactly equal to the room still fits.
    const int width = metrics.horizontalAdvance(text);
    if (width > room)
        return QStringLiteral("\"%1\" needs %2 px of %3").arg(text).arg(width).arg(room);
    return {};
}

} // namespace

// What a reader of the window sees in one place of it, after setting the window up for it.
class LanguageTest;
using TextReader = QString (*)(const LanguageTest&);

// One place of the window and what it shows in each language.
struct WindowText {
    // The suffix of the data row name; the language prefix is added by rowName.
    const char* name;
    // Called once the window is open; it may move sliders or select a row before reading.
    TextReader reader;
    // Expected text as UTF-8 literals, turned into QString by the data function.
    const char* russian;
    const char* english;
};

// These declarations let QTest data columns and QFETCH carry the language, the reader pointer and
// the error record.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(TextReader)
Q_DECLARE_METATYPE(tarvel::RatingError)

class LanguageTest : public QObject, private MainFormFixture {
    Q_OBJECT

private:
    // Defined after the class, inside a member, so its captureless lambdas may reach the fixture
    // members that LanguageTest inherits privately and still convert to TextReader.
    static const QList<WindowText>& windowTexts();

    // The language prefix keeps the two rows made from one entry distinct, e.g. Russian and
    // "BtnCalc" give "ru BtnCalc".
    static QByteArray rowName(Language language, const QByteArray& what) {
        return (language == Language::Russian ? "ru " : "en ") + what;
    }

    // For data functions whose only column is the language: one Russian row and one English row.
    static void addLanguageRows() {
        QTest::addColumn<Language>("language");
        QTest::newRow("ru") << Language::Russian;
        QTest::newRow("en") << Language::English;
    }

    // Opens the window in the language, as the program starts it.
    void openIn(Language language) {
        // Translators go in before the window is built, so the window is constructed with them
        // already installed.
        InstallTranslations(*QCoreApplication::instance(), language);
        openWindow();
    }

    // Ends the language of the last test: a translator leaves the application as it is deleted.
    static void removeTranslations() {
        // Only direct QTranslator children of the application are deleted, which is where the
        // existing comment says an installed translator lives.
        qDeleteAll(
            QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }

    static QString labelText(const QWidget* window, const char* name) {
        const auto* label = window->findChild<QLabel*>(name);
        // A missing label yields "no " plus its name, so the comparison fails with a readable
        // message instead of dereferencing null.
        return label ? label->text() : QStringLiteral("no ") + name;
    }

    QString accessibleValue(int trait) const {
        // The value a screen reader announces for the slider, read through Qt's accessibility
        // interface.
        return QAccessible::queryAccessibleInterface(sliders[trait])->text(QAccessible::Value);
    }

private slots:
    void cleanup() {
        // The window is closed before the translators go, and both happen after every test, so no
        // test inherits the previous one's window or language.
        closeWindow();
        removeTranslations();
    }

    void windowShowsAndSaysItsLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<TextReader>("reader");
        QTest::addColumn<QString>("expected");
        // Each entry gives two rows, one per language, so every place of the window is checked in
        // both.
        for (const WindowText& text : windowTexts()) {
            QTest::newRow(rowName(Language::Russian, text.name))
                << Language::Russian << text.reader << QString::fromUtf8(text.russian);
            QTest::newRow(rowName(Language::English, text.name))
                << Language::English << text.reader << QString::fromUtf8(text.english);
        }
    }
    void windowShowsAndSaysItsLanguage() {
        QFETCH(Language, language);
        QFETCH(TextReader, reader);
        // Each row opens a new window and cleanup closes it, so whatever slider values a reader
        // sets never carry into the next row.
        openIn(language);
        QTEST(reader(*this), "expected");
    }

    // Every kind of fault in a rating text or file, worded in the window's language; the form of a
    // rating text follows on the next line.
    void ratingErrorIsWordedInTheLanguage_data() {
        using enum tarvel::RatingErrorKind;
        QTest::addColumn<Language>("language");
        QTest::addColumn<tarvel::RatingError>("error");
        QTest::addColumn<QString>("expected");
        const struct {
            const char* name;
            tarvel::RatingError error;
            const char* russian;
            const char* english;
        } faults[] = {
            {"not a number",
             {.kind = NotANumber, .line = 3, .field = 7, .shownField = "abc"},
             "строка 3: поле 7 «abc» — не целое число",
             "line 3: field 7 “abc” is not a whole number"},
            {"out of range",
             {.kind = OutOfRange, .field = 2, .shownField = "-10"},
             "поле 2 «-10» — не оценка от −4 до 4",
             "field 2 “-10” is not a rating from −4 to 4"},
            {"an escaped field",
             {.kind = NotANumber, .field = 1, .shownField = "\\x1b%1"},
             "поле 1 «\\x1b%1» — не целое число",
             "field 1 “\\x1b%1” is not a whole number"},
            {"empty field", {.kind = EmptyField, .field = 3}, "поле 3 пустое", "field 3 is empty"},
            {"too few fields",
             {.kind = TooFewFields, .fieldCount = 1},
             "полей: 1, а нужно 15",
             "the number of fields is 1, not 15"},
            {"too many fields",
             {.kind = TooManyFields, .line = 2, .fieldCount = 16},
             "строка 2: полей: 16, а нужно 15",
             "line 2: the number of fields is 16, not 15"},
            {"line too long",
             {.kind = LineTooLong, .line = 4},
             "строка 4: строка длиннее 65536 байт",
             "line 4: longer than 65536 bytes"},
            {"second rating text",
             {.kind = SecondRatingText, .line = 5},
             "строка 5: второй текст оценок, а в файле он должен быть один",
             "line 5: a second rating text, but a file holds only one"},
            {"no rating text", {.kind = NoRatingText}, "текста оценок нет", "no rating text"},
            {"not a text file", {.kind = NotTextFile}, "это не текстовый файл", "not a text file"},
        };
        // The form starts with ".\n", which ends the fault sentence and puts the form on a new
        // line; "поле 3 пустое" becomes "поле 3 пустое.\nТекст оценок — …".
        const QString russianForm = QStringLiteral(
            ".\nТекст оценок — пятнадцать целых чисел от −4 до 4 через «|», например "
            "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.");
        const QString englishForm =
            QStringLiteral(".\nA rating text is fifteen whole numbers from −4 to 4 separated by "
                           "“|”, such as 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.");
        // Ten faults, each in both languages, make twenty rows.
        for (const auto& fault : faults) {
            QTest::newRow(rowName(Language::Russian, fault.name))
                << Language::Russian << fault.error
                << QString::fromUtf8(fault.russian) + russianForm;
            QTest::newRow(rowName(Language::English, fault.name))
                << Language::English << fault.error
                << QString::fromUtf8(fault.english) + englishForm;
        }
    }
    void ratingErrorIsWordedInTheLanguage() {
        QFETCH(Language, language);
        QFETCH(tarvel::RatingError, error);
        // No window is opened here: only the installed translators decide the wording that
        // RatingErrorText returns.
        InstallTranslations(*QCoreApplication::instance(), language);
        QTEST(RatingErrorText(error), "expected");
    }

    // What a table of raters cannot give, for the comparison; a name is the rater's own text, so a
    // "%1" in it stays as it is.
    void raterTableFaultIsWordedInTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("reason");
        // The header has the name column and fifteen trait columns; the data tables below build on
        // it.
        const QByteArray header = "name,EI,NS,TF,PJ,CF,YO,SD,DA,TS,CE,PN,JD,MS,PR,QD\n";
        // The header is row 1 and Anna row 2, so Gleb's "x" is in row 3, column 2, counting the
        // name as column 1.
        const QByteArray badCell = header + "Anna,4,,,,,,,,,,,,,,\nGleb,x,,,,,,,,,,,,,,\n";
        // A "%1" in the name column must reach the message literally, and 9 lies outside the
        // rating range, so that cell is the fault.
        const QByteArray placeholderName = header + "Anna,4,,,,,,,,,,,,,,\n%1,9,,,,,,,,,,,,,,\n";
        // The header alone without its last column, so the missing QD is the only fault.
        const QByteArray missingTrait = "name,EI,NS,TF,PJ,CF,YO,SD,DA,TS,CE,PN,JD,MS,PR\n";
        QTest::newRow("ru a bad cell") << Language::Russian << badCell
                                       << "строка 3 (Gleb): столбец 2 «x» — не оценка от −4 до 4";
        QTest::newRow("en a bad cell") << Language::English << badCell
                                       << "row 3 (Gleb): column 2 “x” is not a rating from −4 to 4";
        QTest::newRow("ru a placeholder as the name")
            << Language::Russian << placeholderName
            << "строка 3 (%1): столбец 2 «9» — не оценка от −4 до 4";
        QTest::newRow("en a placeholder as the name")
            << Language::English << placeholderName
            << "row 3 (%1): column 2 “9” is not a rating from −4 to 4";
        QTest::newRow("ru a trait missing")
            << Language::Russian << missingTrait << "нет столбца признака QD";
        QTest::newRow("en a trait missing")
            << Language::English << missingTrait << "no column for the trait QD";
    }
    void raterTableFaultIsWordedInTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QByteArray, table);
        QFETCH(QString, reason);
        InstallTranslations(*QCoreApplication::instance(), language);
        // The temporary directory and its file are removed when it goes out of scope at the end of
        // the test.
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("survey.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(table) == table.size());
        // Closing the file flushes it before ReadRaterFile opens the same path.
        file.close();
        const QString shown = QDir::toNativeSeparators(path);
        // The path is shown with native separators and wrapped in the language's quotation marks,
        // e.g. «C:\tmp\survey.csv» in Russian and “…” in English.
        const QString quoted =
            language == Language::Russian ? u'«' + shown + u'»' : u'“' + shown + u'”';
        // Exactly one problem is expected: the quoted path, a colon and the reason for that row.
        QCOMPARE(ReadRaterFile(path).problems, QStringList{quoted + QStringLiteral(": ") + reason});
    }

    // The window's own message around it speaks the same language.
    void pastedNonRatingIsExplainedInTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru") << Language::Russian
                            << "Текст не содержит оценок:\nполе 3 «x» — не целое число.\nТекст "
                               "оценок — пятнадцать целых чисел от −4 до 4 через «|», например "
                               "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.";
        QTest::newRow("en")
            << Language::English
            << "Could not read ratings from the text:\nfield 3 “x” is not a whole number.\nA "
               "rating text is fifteen whole numbers from −4 to 4 separated by "
               "“|”, such as 3|2|1|0|0|0|0|0|0|0|0|0|0|0|0.";
    }
    void pastedNonRatingIsExplainedInTheLanguage() {
        QFETCH(Language, language);
        openIn(language);
        // The pasted text has fifteen fields with "x" as the third, so the message must name field
        // 3.
        QApplication::clipboard()->setText(QStringLiteral("1|2|x|0|0|0|0|0|0|0|0|0|0|0|0"));
        QTest::keySequence(form.get(), QKeySequence::Paste);
        // The fixture records the message the window would show; the paste has to produce exactly
        // one.
        QCOMPARE(dialogs.problems.size(), 1);
        QTEST(dialogs.problems.constFirst(), "expected");
    }

    // Copy writes the estimate as tarvel-estimate --language does for the window's language: the
    // names and the counter the window shows.
    void copyIsInTheWindowsLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ru") << Language::Russian
                            << "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0\nДрайзер, ISFJ\t100%\nЧисло влияющих "
                               "базисов: 1 из 840\n\n";
        QTest::newRow("en") << Language::English
                            << "4|4|4|4|0|0|0|0|0|0|0|0|0|0|0\nDreiser, ISFJ\t100%\nBases used: 1 "
                               "of 840\n\n";
    }
    // Setting the four base traits to the top rating leaves a single type at 100% and one basis of
    // 840, as the expected texts show.
    void copyIsInTheWindowsLanguage() {
        QFETCH(Language, language);
        openIn(language);
        // The language reported by TranslatedLanguage must match the one the window was opened in,
        // since the copied text follows it.
        QCOMPARE(TranslatedLanguage(), language);
        for (int trait = 0; trait < tarvel::BaseTraitCount; ++trait)
            sliders[trait]->setValue(MaxRating);
        QTest::keySequence(form.get(), QKeySequence::Copy);
        const QString copied = QApplication::clipboard()->text();
        QTEST(copied, "expected");
        // The copy ends in "\n\n", so the split gives the rating text, the type row, the counter
        // and empty pieces after it.
        const QStringList lines = copied.split(u'\n');
        QString shownRow = shownRows().constFirst();
        // The window's row "Драйзер, ISFJ: 100%" becomes "Драйзер, ISFJ\t100%": the copy uses a
        // tab where the list shows ": ".
        QCOMPARE(lines.at(1), shownRow.replace(QStringLiteral(": "), QStringLiteral("\t")));
        QCOMPARE(lines.at(2), counterText());
    }

    // The link opens the address it shows, in either language.
    void linkOpensTheAddressOfItsLanguage_data() { addLanguageRows(); }
    void linkOpensTheAddressOfItsLanguage() {
        QFETCH(Language, language);
        openIn(language);
        // The catcher records the address the click would open, and the test compares it with the
        // label's shown text.
        UrlCatcher catcher;
        click(label3);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(label3->text())});
    }

    // Qt's own texts, such as a message box's standard buttons, follow where Qt's translations
    // are installed.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("qtTranslation");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("ru") << Language::Russian << "qtbase_ru"
                            << "Отмена";
        QTest::newRow("en") << Language::English << "qtbase_en"
                            << "Cancel";
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, qtTranslation);
        // The probe loads Qt's own translation from Qt's translations directory; when that file is
        // missing the row is skipped rather than failed.
        if (QTranslator probe;
            !probe.load(qtTranslation, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's translations are not installed");
        InstallTranslations(*QCoreApplication::instance(), language);
        // A question box with only a Cancel button; its caption comes from Qt's translation, not
        // from the program's.
        QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Cancel);
        QTEST(box.button(QMessageBox::Cancel)->text(), "cancel");
    }

    // The help page and the about box speak the window's language and name its captions.
    void helpPageAndAboutSpeakTheLanguage_data() { addLanguageRows(); }
    void helpPageAndAboutSpeakTheLanguage() {
        QFETCH(Language, language);
        openIn(language);
        QTextDocument page;
        page.setHtml(TResultHelp::Page());
        QTextDocument about;
        about.setHtml(TAboutBox::Text());
        // The Russian page and box must hold Cyrillic, and the English ones must hold none.
        for (const QString& text : {page.toPlainText(), about.toPlainText()})
            QCOMPARE(text.contains(Cyrillic), language == Language::Russian);
        // The page must quote the Presets button and the first menu item exactly as the window
        // shows them in this language.
        QVERIFY(page.toPlainText().contains(btnSelect->text()));
        QVERIFY(page.toPlainText().contains(menu->actions().constFirst()->text()));
        TAboutBox box(form.get());
        // The about box's link must show the same address as the main window's link label.
        auto* link = box.findChild<QLabel*>("AboutLink");
        QVERIFY(link);
        QCOMPARE(link->text(), label3->text());
    }

    // Every table name has an English translation, and a type keeps its four-letter code.
    void englishTableNamesAreTranslated() {
        // No window is needed: TypeName and the pole names are read straight after the English
        // translators are installed.
        InstallTranslations(*QCoreApplication::instance(), Language::English);
        for (int type = 0; type < tarvel::TypeCount; ++type) {
            const QString name = TypeName(type);
            QVERIFY2(!name.contains(Cyrillic), qPrintable(name));
            // The part after the first comma is compared on both sides, leading space included;
            // "Дон Кихот, ENTP" and "Don Quixote, ENTP" both give " ENTP".
            const QString code = QString::fromUtf8(tarvel::TypeNames[type]).section(u',', 1);
            QCOMPARE(name.section(u',', 1), code);
        }
        for (int trait = 0; trait < TraitCount; ++trait)
            for (const QString& pole : {LeftPoleName(trait), RightPoleName(trait)})
                QVERIFY2(!pole.isEmpty() && !pole.contains(Cyrillic), qPrintable(pole));
    }

    void textFitsItsControl_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<QString>("control");
        // Label1 and BtnReset occur in both the window and the dialog, which is why the flag
        // travels with each name.
        const QList<std::pair<bool, const char*>> controls = {
            {false, "BtnCalc"},  {false, "BtnReset"}, {false, "BtnExit"}, {false, "BtnSelect"},
            {false, "CBAuto"},   {false, "CBLight"},  {false, "Label1"},  {false, "Label2"},
            {false, "Label3"},   {false, "Panel3"},   {true, "Label1"},   {true, "BtnOK"},
            {true, "BtnCancel"}, {true, "BtnReset"}};
        for (Language language : {Language::Russian, Language::English})
            for (const auto& [inDialog, control] : controls) {
                // Fourteen controls in two languages make twenty-eight rows; the "dialog's "
                // prefix keeps the two Label1 rows and the two BtnReset rows apart.
                const QByteArray name = (inDialog ? "dialog's " : "") + QByteArray(control);
                QTest::newRow(rowName(language, name))
                    << language << inDialog << QString::fromLatin1(control);
            }
    }
    void textFitsItsControl() {
#ifdef _WIN32
        // The skip comes before any fetch, so every row of this test is skipped on Windows.
        QSKIP("The offscreen platform on Windows hints glyphs fully where fontconfig asks for "
              "slight hinting, which widens texts by a pixel or two; the Linux suite checks the "
              "same texts in the same fonts");
#endif
        QFETCH(Language, language);
        QFETCH(bool, inDialog);
        QFETCH(QString, control);
        openIn(language);
        // The cast gives both sides of the conditional the same QWidget type.
        const QWidget* window = inDialog ? static_cast<QWidget*>(combForm.get()) : form.get();
        const QWidget* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        const QString overflow = Overflow(widget);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }

    void columnHeaderFits_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("column");
        for (Language language : {Language::Russian, Language::English}) {
            QTest::newRow(rowName(language, "type")) << language << MainFormDesign::TypeColumn;
            QTest::newRow(rowName(language, "percent"))
                << language << MainFormDesign::PercentColumn;
        }
    }
    void columnHeaderFits() {
        QFETCH(Language, language);
        QFETCH(int, column);
        openIn(language);
        const QHeaderView* header = listView->header();
        const QString text = listView->headerItem()->text(column);
        const int width = header->fontMetrics().horizontalAdvance(text);
        // The header margin is taken off both sides of the section; a 100 px section with a 4 px
        // margin leaves 92 px.
        const int room = header->sectionSize(column) -
                         2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        QVERIFY2(
            width <= room,
            qPrintable(QStringLiteral("\"%1\" needs %2 px of %3").arg(text).arg(width).arg(room)));
    }

    // A bold pole label grows away from its slider and must stay on Panel1, which clips it at its
    // outer edge. (In the fallback font the Russian bold "Предусмотрительность" reaches that edge,
    // over the panel's bevel.)
    void boldPoleLabelStaysOnItsPanel_data() {
        addLanguageRows();
    }
    void boldPoleLabelStaysOnItsPanel() {
        QFETCH(Language, language);
        openIn(language);
        const QRect room = form->findChild<QWidget*>("Panel1")->rect();
        for (int trait = 0; trait < TraitCount; ++trait) {
            // Both extremes are tried for every trait, so both poles of each slider are checked in
            // bold.
            for (int rating : {-MaxRating, MaxRating}) {
                // The slider keeps the last value set, so the right-pole check for a trait runs
                // after its left-pole check.
                sliders[trait]->setValue(rating);
                // A negative rating picks the left pole and a positive one the right, and that
                // pole is expected to be bold.
                const QLabel* pole = rating < 0 ? leftPoles[trait] : rightPoles[trait];
                QVERIFY2(pole->font().bold(), qPrintable(pole->text()));
                QVERIFY2(room.contains(pole->geometry()),
                         qPrintable(QStringLiteral("%1 at %2..%3 of %4..%5")
                                        .arg(pole->text())
                                        .arg(pole->geometry().left())
                                        .arg(pole->geometry().right())
                                        .arg(room.left())
                                        .arg(room.right())));
                // Staying inside the panel is not enough; the bold text must also fit the label's
                // own contents rectangle.
                const QString overflow = Overflow(pole);
                QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
            }
        }
    }

    // The committed translation has no unfinished or obsolete message, and neither has a copy
    // brought up to date with today's sources, so a new text without English, or one spelling "ё",
    // fails here.
    void englishTranslationIsComplete_data() {
        QTest::addColumn<bool>("updateFromSources");
        // The committed file is checked as it stands, without running lupdate.
        QTest::newRow("as committed") << false;
        QTest::newRow("updated from the sources") << true;
    }
    void englishTranslationIsComplete() {
        QFETCH(bool, updateFromSources);
#ifdef _WIN32
        if (updateFromSources)
            QSKIP("lupdate is a program of the build machine, which a Windows test cannot start");
#endif
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        const QString copy = directory.filePath(QStringLiteral("tarvel_en.ts"));
        // The committed translation is copied so that lupdate, when run, changes only the copy in
        // the temporary directory.
        QVERIFY(QFile::copy(QStringLiteral(TARVEL_ENGLISH_TS), copy));
        // The copy gets owner read and write, so lupdate can rewrite it whatever permissions it
        // came with.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        if (updateFromSources) {
            QProcess lupdate;
            // lupdate reads its sources from the list file given after "@", treats them as
            // Russian, writes no source locations and updates the copy.
            lupdate.start(QStringLiteral(TARVEL_LUPDATE),
                          {QStringLiteral("@" TARVEL_TRANSLATED_SOURCES_LIST),
                           QStringLiteral("-source-language"), QStringLiteral("ru"),
                           QStringLiteral("-locations"), QStringLiteral("none"),
                           QStringLiteral("-ts"), copy});
            QVERIFY(lupdate.waitForFinished(60000));
            // A crash or a non-zero exit fails with lupdate's error output as the message.
            QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                     lupdate.readAllStandardError().constData());
        }
        // Both checks read the copy, so the updated row also sees any messages that lupdate marked
        // unfinished or obsolete.
        const QStringList untranslated = UntranslatedMessages(copy);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
        const QStringList withYo = SourcesWithYo(copy);
        QVERIFY2(withYo.isEmpty(), qPrintable(withYo.join(u'\n')));
    }

    void preferredLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");
        // With nothing named, or only C, German or French, the choice stays Russian.
        QTest::newRow("none named") << QStringList{} << Language::Russian;
        QTest::newRow("C locale") << QStringList{"C"} << Language::Russian;
        QTest::newRow("neither, German and French")
            << QStringList{"de-DE", "fr"} << Language::Russian;
        QTest::newRow("Russian") << QStringList{"ru-RU"} << Language::Russian;
        QTest::newRow("English") << QStringList{"en"} << Language::English;
        QTest::newRow("English with a region") << QStringList{"en_GB"} << Language::English;
        // The first Russian or English entry in the list decides, so English after German wins but
        // English after Russian does not.
        QTest::newRow("English after German") << QStringList{"de", "en-US"} << Language::English;
        QTest::newRow("Russian before English") << QStringList{"ru", "en"} << Language::Russian;
        QTest::newRow("English before Russian")
            << QStringList{"en-US", "ru-RU"} << Language::English;
        // Matching ignores case and the region, and either "-" or "_" may separate the region.
        QTest::newRow("capitals") << QStringList{"EN-us"} << Language::English;
        // Only a whole language code counts: "rue" is not Russian and "eng" is not English.
        QTest::newRow("languages that only start alike")
            << QStringList{"rue", "eng"} << Language::Russian;
    }
    void preferredLanguage() {
        QFETCH(QStringList, uiLanguages);
        QTEST(PreferredLanguage(uiLanguages), "expected");
    }

    // The program's start as the system and the command line set it: a probe starts as the
    // program does and prints the caption of "Выход".
    void programStartsInItsLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("exitCaption");
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << QStringList{} << 0 << "Выход";
        QTest::newRow("nothing set") << QStringList{} << QStringList{} << 0 << "Выход";
        QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en"} << QStringList{} << 0 << "Quit";
        QTest::newRow("LANGUAGE=en over LANG=C")
            << QStringList{"LANG=C", "LANGUAGE=en"} << QStringList{} << 0 << "Quit";
        QTest::newRow("LANG=en_US.UTF-8")
            << QStringList{"LANG=en_US.UTF-8"} << QStringList{} << 0 << "Quit";
        QTest::newRow("LC_ALL=ru_RU.UTF-8 over LANG=en_US.UTF-8")
            << QStringList{"LANG=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"} << QStringList{} << 0
            << "Выход";
        QTest::newRow("LANGUAGE=de:en:ru")
            << QStringList{"LANGUAGE=de:en:ru"} << QStringList{} << 0 << "Quit";
        QTest::newRow("--language en over LANG=C")
            << QStringList{"LANG=C"} << QStringList{"--language", "en"} << 0 << "Quit";
        QTest::newRow("--language=ru over LANGUAGE=en")
            << QStringList{"LANGUAGE=en"} << QStringList{"--language=ru"} << 0 << "Выход";
        QTest::newRow("--language de refused")
            << QStringList{"LANG=C"} << QStringList{"--language", "de"} << 2 << "";
    }
    void programStartsInItsLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
#ifdef _WIN32
        // Only rows with no command-line arguments are skipped on Windows; the --language rows
        // still run.
        if (arguments.isEmpty())
            QSKIP("Windows takes the language from the user's locale, not from LANG or LANGUAGE: "
                  "the tests ui-user-locale-* set that locale");
#endif
        QProcessEnvironment probeEnvironment = QProcessEnvironment::systemEnvironment();
        // The runner's own locale variables are removed first, so only each row's settings reach
        // the probe.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            probeEnvironment.remove(QString::fromLatin1(variable));
        // The offscreen platform lets the probe build its window without a display.
        probeEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString& setting : environment)
            probeEnvironment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess probe;
        probe.setProcessEnvironment(probeEnvironment);
        probe.start(QStringLiteral(TARVEL_LANGUAGE_PROBE), arguments);
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        // A refused language gives exit code 2 and no caption, since the probe returns the command
        // line's status before it builds the window.
        QTEST(probe.exitCode(), "exitCode");
        // Trimming removes the newline that puts adds after the caption.
        QTEST(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), "exitCaption");
    }
};

const QList<WindowText>& LanguageTest::windowTexts() {
    // A function-local static, built the first time it is called and shared by every row after
    // that.
    static const QList<WindowText> texts = {
        {"window title", [](const LanguageTest& t) { return t.form->windowTitle(); }, "Тарвель",
         "Tarvel"},
        {"BtnCalc", [](const LanguageTest& t) { return t.btnCalc->text(); }, "Расчет", "Calculate"},
        {"BtnReset", [](const LanguageTest& t) { return t.btnReset->text(); }, "Сброс", "Reset"},
        {"BtnExit", [](const LanguageTest& t) { return t.btnExit->text(); }, "Выход", "Quit"},
        {"BtnSelect", [](const LanguageTest& t) { return t.btnSelect->text(); }, "Выбор",
         "Presets"},
        {"CBAuto", [](const LanguageTest& t) { return t.cbAuto->text(); }, "Автоматический расчет",
         "Calculate automatically"},
        {"CBLight", [](const LanguageTest& t) { return t.cbLight->text(); },
         "Подсвечивать степень уверенности ", "Highlight confidence"},
        {"about title", [](const LanguageTest& t) { return labelText(t.form.get(), "Label2"); },
         "Тарвель", "Tarvel"},
        {"about credits", [](const LanguageTest& t) { return labelText(t.form.get(), "Label1"); },
         "Оценка типа по признакам Рейнина\n© Разработчики программы «Тарвель»",
         "Type estimation from Reinin dichotomies\n© The Tarvel developers"},
        {"about link", [](const LanguageTest& t) { return t.label3->text(); },
         "https://ru.wikipedia.org/wiki/Соционика", "https://en.wikipedia.org/wiki/Socionics"},
        {"column headers",
         [](const LanguageTest& t) {
             const QTreeWidgetItem* header = t.listView->headerItem();
             // The two column captions, type and probability, joined by "|".
             return header->text(0) + u'|' + header->text(1);
         },
         "Тип|Вероятность", "Type|Probability"},
        {"menu: combinations and the first type",
         [](const LanguageTest& t) {
             // The menu's first action and the one at index 2; the action at index 1 is not read.
             return t.menu->actions().at(0)->text() + u'|' + t.menu->actions().at(2)->text();
         },
         "Комбинации ...|Дон Кихот, ENTP", "Combine Types…|Don Quixote, ENTP"},
        {"poles of trait 13",
         [](const LanguageTest& t) {
             // Trait 13's two pole labels, left then right.
             return t.leftPoles[13]->text() + u'|' + t.rightPoles[13]->text();
         },
         "Процесс (левый)|Результат (правый)", "Process (“left”)|Result (“right”)"},
        {"result and counter after a calculation",
         [](const LanguageTest& t) {
             for (int trait = 0; trait < tarvel::BaseTraitCount; ++trait)
                 t.sliders[trait]->setValue(MaxRating);
             // All shown rows and the counter, joined by "|"; here only one row is left after the
             // four base traits are maxed.
             return t.shownRows().join(u'|') + u'|' + t.counterText();
         },
         "Драйзер, ISFJ: 100%|Число влияющих базисов: 1 из 840",
         "Dreiser, ISFJ: 100%|Bases used: 1 of 840"},
        {"spoken slider name and value",
         [](const LanguageTest& t) {
             // A value of 2 leans toward the right pole, so the spoken value names that pole with
             // confidence 2 of 4.
             t.sliders[0]->setValue(2);
             return t.sliders[0]->accessibleName() + u'|' + t.accessibleValue(0);
         },
         "Экстраверсия — Интроверсия|Интроверсия, уверенность 2 из 4",
         "Extraversion — Introversion|Introversion, confidence 2 of 4"},
        {"slider tooltip",
         [](const LanguageTest& t) {
             t.sliders[0]->setValue(2);
             return t.sliders[0]->toolTip();
         },
         "Интроверсия, уверенность 2 из 4", "Introversion, confidence 2 of 4"},
        {"tooltip of the presets' button",
         [](const LanguageTest& t) { return Unbroken(t.btnSelect->toolTip()); },
         "Поставить ползунки по одному типу или по общим признакам нескольких типов",
         "Set the sliders from one type, or from what several types have in common"},
        {"help menu",
         [](const LanguageTest& t) {
             // The last action of the menu bar is the Help title, followed by its items.
             QAction* help = t.form->menuBar()->actions().constLast();
             QStringList texts{help->text()};
             for (const QAction* item : help->menu()->actions())
                 texts.append(item->text());
             // Ampersands are stripped after joining, so only the visible texts are compared,
             // unlike the menu bar entry below.
             return texts.join(u'|').remove(u'&');
         },
         "Справка|Как читать результат|О программе", "Help|How to Read the Result|About Tarvel"},
        {"summary of the chosen type",
         [](const LanguageTest& t) {
             // Traits 0 to 7 are set from the list; its two zeros leave six rated traits, which
             // gives the "5 of 6" in the expected summary.
             for (int trait = 0; const int rating : {-3, -2, 1, 2, 1, 0, 0, -1})
                 t.sliders[trait++]->setValue(rating);
             // Hugo is found by its translated name, so the lookup works in either language; at(0)
             // expects exactly that item to be listed.
             QTreeWidgetItem* hugo = t.listView->findItems(TypeName(2), Qt::MatchExactly).at(0);
             t.listView->setCurrentItem(hugo);
             return Unbroken(hugo->toolTip(0));
         },
         "Гюго, ESFJ: совпадает 5 из 6 оцененных признаков; расходится: Интуиция (−2)",
         "Hugo, ESFJ: 5 of 6 rated traits agree; disagreeing: Intuition (−2)"},
        {"spoken unrated slider", [](const LanguageTest& t) { return t.accessibleValue(1); },
         "нет оценки", "not rated"},
        {"spoken result list", [](const LanguageTest& t) { return t.listView->accessibleName(); },
         "Вероятности типов", "Type probabilities"},
        {"dialog caption and label",
         [](const LanguageTest& t) {
             // The dialog's title and its Label1 caption, joined by "|".
             return t.combForm->windowTitle() + u'|' + labelText(t.combForm.get(), "Label1");
         },
         "Комбинации типов|Выберите комбинацию типов для показа общих и различающихся признаков",
         "Type Combinations|Tick types to see the traits they share and those they differ in"},
        {"dialog buttons",
         [](const LanguageTest& t) {
             QStringList captions;
             // The dialog's three buttons in a fixed order, looked up by object name.
             for (const char* name : {"BtnOK", "BtnCancel", "BtnReset"})
                 captions.append(t.combForm->findChild<QPushButton*>(name)->text());
             return captions.join(u'|');
         },
         "OK|Отмена|Сброс", "OK|Cancel|Reset"},
        {"menu bar",
         [](const LanguageTest& t) {
             QStringList items;
             // Each menu title is followed by a colon and by its items, so the entry pins both the
             // order and the grouping of the commands.
             for (QAction* title : t.form->menuBar()->actions()) {
                 items.append(title->text() + u':');
                 // Separators are skipped and ampersands kept, so the mnemonic letters are
                 // compared too.
                 for (const QAction* item : title->menu()->actions())
                     if (!item->isSeparator())
                         items.append(item->text());
             }
             return items.join(u'|');
         },
         "&Файл:|&Открыть…|Открыть &недавний|&Сохранить|Сохранить &как…|С&равнить "
         "оценки…|В&ыход|&Правка:|&"
         "Отменить|&Повторить|&Копировать|&Вставить|&Сброс|&Справка:|&Как читать результат|&О "
         "программе",
         "&File:|&Open…|Open &Recent|&Save|Save &As…|Co&mpare "
         "Ratings…|&Quit|&Edit:|&Undo|&Redo|&Copy|&Paste|Re&set|&"
         "Help:|&How to Read the Result|&About Tarvel"},
    };
    return texts;
}

// QTEST_MAIN creates the application before running the tests, so InstallTranslations always has
// an instance to work on.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
