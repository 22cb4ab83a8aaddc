// SPDX-License-Identifier: MIT
// Tarvel's start-up: the application, its title and icon, its language, the main window, the
// combination dialog it needs from its first showing on, the message loop.

#include "AboutInfo.h"
#include "Comb.h"
#include "Language.h"
#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(about::ProgramTitle);
    QApplication::setWindowIcon(QIcon(about::IconResource));

    // The language comes first, so that what the parser says later is in it too.
    QCommandLineParser parser;
    AddLanguageOption(parser);
    parser.parse(QCoreApplication::arguments());
    if (!SelectLanguage(application, parser))
        return EXIT_FAILURE;
    parser.process(application);

    // Declared in this order, the dialog is destroyed first on the way out, then the main window.
    // Its parent keeps it above the main window and off the task bar.
    TMainForm mainForm;
    TCombForm combForm(&mainForm);
    mainForm.SetCombForm(&combForm);
    mainForm.show();
    return QApplication::exec();
}
