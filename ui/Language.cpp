// SPDX-License-Identifier: MIT
#include "Language.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

const QString LanguageOptionName = QStringLiteral("language");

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
    if (name == u"ru")
        return Language::Russian;
    if (name == u"en")
        return Language::English;
    return std::nullopt;
}

void AddLanguageOption(QCommandLineParser& parser) {
    parser.addOption(
        QCommandLineOption(LanguageOptionName,
                           QCoreApplication::translate(
                               "Language", "Язык окна: ru или en (по умолчанию — язык системы)."),
                           QStringLiteral("ru|en")));
}

bool SelectLanguage(QCoreApplication& application, const QCommandLineParser& parser) {
    const Language systemLanguage = PreferredLanguage(QLocale::system().uiLanguages());
    if (!parser.isSet(LanguageOptionName)) {
        InstallTranslations(application, systemLanguage);
        return true;
    }
    const QString name = parser.value(LanguageOptionName);
    const std::optional<Language> language = LanguageNamed(name);
    InstallTranslations(application, language.value_or(systemLanguage));
    if (!language) {
        const QString message =
            QCoreApplication::translate("Language", "неизвестный язык «%1»: возможны ru и en")
                .arg(name);
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(message));
    }
    return language.has_value();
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
