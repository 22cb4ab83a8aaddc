// SPDX-License-Identifier: MIT
// Starts as the program does, up to its language and main window, and prints the caption of
// "Выход", for the language tests to see which language the system and the command line chose.

#include "Language.h"
#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    AddLanguageOption(parser);
    parser.parse(QCoreApplication::arguments());
    if (!SelectLanguage(application, parser))
        return EXIT_FAILURE;
    const TMainForm mainForm;
    std::puts(mainForm.findChild<QPushButton*>("BtnExit")->text().toUtf8().constData());
    return EXIT_SUCCESS;
}
