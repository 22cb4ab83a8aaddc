// SPDX-License-Identifier: MIT
#pragma once
// The language of the window: Russian, the language its texts are written in, or English. The
// user's UI languages choose it unless `--language ru|en` names one.

#include "table_names.h"

#include <QStringList>

#include <optional>

class QCoreApplication;

using Language = tarvel::Language;

// The first of the user's languages that is Russian or English; Russian when none is.
Language PreferredLanguage(const QStringList& uiLanguages);

// "ru" or "en"; nothing for any other name.
std::optional<Language> LanguageNamed(const QString& name);

// The preferred language of the user's UI languages as the system gives them.
Language SystemLanguage();

// Installs the program's and Qt's own translations into the language, as children of the
// application, so they live as long as it does.
void InstallTranslations(QCoreApplication& application, Language language);

// The language the installed translations speak, Russian when there are none: what the window
// shows, for texts the core writes in the same language.
Language TranslatedLanguage();
