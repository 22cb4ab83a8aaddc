// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The program's English lives in its resources; Russian is the source and needs no file.
constexpr char EnglishResource[] = ":/i18n/tarvel_en.qm";

std::optional<Language> LanguageOfLocaleName(const QString& name) {
    // A UI language is "en", "en-GB", "ru_RU" and the like: the part before any separator counts.
    const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    return LanguageNamed(language);
}

void Install(QCoreApplication& application, const QString& file, const QString& directory = {}) {
    auto* translator = new QTranslator(&application);
    if (translator->load(file, directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

Language PreferredLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages)
        if (const std::optional<Language> language = LanguageOfLocaleName(name))
            return *language;
    return Language::Russian;
}

std::optional<Language> LanguageNamed(const QString& name) {
    return tarvel::LanguageNamed(name.toStdString());
}

Language SystemLanguage() {
    return PreferredLanguage(QLocale::system().uiLanguages());
}

Language TranslatedLanguage() {
    //: The code of the language of this translation, as --language takes it.
    const QString code = QCoreApplication::translate("Language", "ru");
    return LanguageNamed(code).value_or(Language::Russian);
}

void InstallTranslations(QCoreApplication& application, Language language) {
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::English) {
        Install(application, EnglishResource);
        Install(application, QStringLiteral("qtbase_en"), qtTranslations);
    } else {
        Install(application, QStringLiteral("qtbase_ru"), qtTranslations);
    }
}
