// Tarvel's start-up: the application, its title and icon, the main window, the message loop.

#include "AboutInfo.h"
#include "Unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(about::ProgramTitle);
    QApplication::setWindowIcon(QIcon(about::IconResource));

    TMainForm mainForm;
    mainForm.show();
    return QApplication::exec();
}
