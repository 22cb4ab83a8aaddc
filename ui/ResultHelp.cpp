// SPDX-License-Identifier: MIT
#include "ResultHelp.h"

#include "MainFormDesign.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The dialog's starting size in device-independent pixels, set once at the end of the constructor.
constexpr QSize PageSize{520, 460};

// A caption of the main window as the window shows it, so that the page names what the user sees.
QString Caption(const char* source) {
    // Looked up in the main window's own context, so the page follows whatever translation the
    // window gives that caption; trimmed() drops spaces around the caption, and escaping keeps it
    // literal once arg() puts it into HTML.
    return QCoreApplication::translate("TMainForm", source).trimmed().toHtmlEscaped();
}

// Only the heading is escaped here: the text goes into the paragraph as it is, so any caption put
// into it must already be escaped, as Caption() does.
QString Section(const QString& heading, const QString& text) {
    return QStringLiteral("<h3>%1</h3><p>%2</p>").arg(heading.toHtmlEscaped(), text);
}

} // namespace

TResultHelp::TResultHelp(QWidget* parent) : QDialog(parent) {
    setObjectName("ResultHelp");
    setWindowTitle(tr("Как читать результат"));
    auto* page = new QTextBrowser(this);
    page->setObjectName("ResultHelpPage");
    // Page() is static, so the same HTML can also be built without a dialog.
    page->setHtml(Page());
    // A caret in the read-only page, so that a screen reader reads it line by line with the arrows.
    page->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The box's Close button emits rejected(), so it closes the dialog the same way Esc does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    resize(PageSize);
}

QString TResultHelp::Page() {
    using namespace MainFormDesign;
    // Sections are appended in the order the page reads, each tr() text becoming one paragraph
    // under its own heading.
    QString page;
    page += Section(
        tr("Как оценивать"),
        tr("Для каждого из пятнадцати признаков передвиньте ползунок к полюсу, который подходит "
           "человеку. Чем дальше ползунок от 0, тем увереннее оценка: 1 — легкое предпочтение, "
           "4 — полная уверенность. На 0 признак остается открытым, без оценки. Подсказка над "
           "названием полюса говорит, как он проявляется в человеке."));
    // Each heading and its text are separate tr() strings, so translators see them apart.
    page += Section(
        tr("Проценты"),
        tr("Процент против типа — вероятность того, что это ваш тип, при ваших оценках: доля, "
           "которую тип набирает в сумме всех шестнадцати. Пока ничего не оценено, типы равны и "
           "у каждого 6% (6,25, округленные). Проценты округляются по отдельности, поэтому их "
           "сумма может немного отличаться от 100. Тип, который оценки исключают совсем, в "
           "списке не показан."));
    page += Section(
        tr("Почему после оценки ±4 типы уходят из списка"),
        tr("Оценка прибавляет вес типам с выбранным полюсом и отнимает у типов с другим "
           "полюсом, тем больше, чем дальше ползунок от 0. При ±4 у типов с другим полюсом не "
           "остается ничего: вы уверены, что этот полюс не ваш, и они уходят из списка. Одна "
           "оценка −4 оставляет восемь типов из шестнадцати, по 12% у каждого."));
    page += Section(
        tr("Почему число влияющих базисов падает"),
        tr("Базис — четыре признака, которые вместе задают тип: на них у каждого из шестнадцати "
           "типов свое сочетание полюсов. Из пятнадцати признаков таких наборов 840. В расчете "
           "участвуют только базисы, в которых оценено больше всего признаков: пока ничего не "
           "оценено, все 840, после одной оценки — 224 базиса с этим признаком. Как только в "
           "каком-то базисе оценены все четыре признака, считаются только полностью оцененные "
           "базисы, и каждый из них указывает на один тип — тот, что совпадает со всеми "
           "четырьмя оценками. Если оценены только четыре первых признака, такой базис один, и "
           "в списке остается один тип. Счетчик падает не оттого, что сведений стало меньше, а "
           "оттого, что расчет опирается на самые полно оцененные базисы; когда оценены все "
           "пятнадцать признаков, их снова 840."));
    // %1 takes the caption named by CBLightCaption, so the page names that option exactly as the
    // window shows it in the current language.
    page += Section(
        tr("Подсветка уверенности"),
        tr("Полюс, к которому склоняется ползунок, выделен жирным. Пока отмечено «%1», полоса "
           "ползунка закрашена от 0 до его положения: чем длиннее полоса, тем увереннее "
           "оценка. Подсказка над ползунком называет его значение словами.")
            .arg(Caption(CBLightCaption)));
    // The two placeholders are filled in order: %1 with the BtnSelectCaption caption and %2 with
    // the N1Caption caption, both escaped by Caption().
    page += Section(
        tr("Предустановки"),
        tr("«%1» открывает меню типов. Тип из меню ставит каждый ползунок к своему полюсу на 4: "
           "так выглядят оценки, во всем согласные с этим типом. В «%2» можно отметить "
           "несколько типов: признаки, общие для всех отмеченных, встают к общему полюсу на 4, "
           "а признаки, в которых они расходятся, — на 0. Так видно, что у типов общего и чем "
           "они различаются.")
            .arg(Caption(BtnSelectCaption), Caption(N1Caption)));
    page += Section(
        tr("Отметки выбранного типа"),
        tr("Щелкните тип в списке или перейдите к нему стрелками, чтобы увидеть, почему он стоит "
           "на своем месте. Полюс этого типа в каждом признаке подчеркнут, а слева от строки "
           "стоит отметка: ✓ — ваша оценка совпадает с типом, ✗ — противоречит ему, точка — "
           "признак еще не оценен. Крестики и точки — те оценки, которые решат вопрос. Esc или "
           "щелчок под строками списка снимает выбор."));
    // Returned as rich text, for setHtml() in the constructor.
    return page;
}
