// SPDX-License-Identifier: MIT
#include "DocumentDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Qt's default suffix is given without its dot: a name typed as "оценки" is saved as
// "оценки.tarvel", while a name that already has a suffix keeps it.
constexpr char FileSuffix[] = "tarvel";

// The filter is translated on each call, so it follows whichever translation is installed when the
// dialog opens.
QString FileFilter() {
    return TStandardDialogs::tr("Оценки Тарвеля (*.tarvel)");
}

} // namespace

QString TStandardDialogs::OpenFileName(QWidget* window, const QString& folder) {
    return QFileDialog::getOpenFileName(window, tr("Открыть оценки"), folder, FileFilter());
}

// Several files may be chosen at once, and the second filter lets files with any extension
// through.
QStringList TStandardDialogs::OpenFileNames(QWidget* window, const QString& folder) {
    // Tables of raters too, which survey tools and spreadsheets write.
    const QString filter =
        tr("Оценки и таблицы оценщиков (*.tarvel *.csv *.tsv *.txt);;Все файлы (*)");
    return QFileDialog::getOpenFileNames(window, tr("Сравнить оценки"), folder, filter);
}

QString TStandardDialogs::SaveFileName(QWidget* window, const QString& proposal) {
    QFileDialog dialog(window, tr("Сохранить оценки"), proposal, FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(FileSuffix);
    // Cancelling, or accepting with nothing selected, gives an empty string, which tells the
    // caller that no name was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

TDocumentDialogs::SaveAnswer TStandardDialogs::AskToSave(QWidget* window, const QString& fileName) {
    // An empty name asks about ratings that have never been saved; otherwise the question names
    // the file they would go into.
    const QString question = fileName.isEmpty()
                                 ? tr("Оценки не сохранены ни в одном файле. Сохранить их?")
                                 : tr("Оценки изменились. Сохранить их в файл «%1»?").arg(fileName);
    // NoButton leaves the box with only the three buttons added below; the title is borrowed from
    // the parent window.
    QMessageBox box(QMessageBox::Question, window->windowTitle(), question, QMessageBox::NoButton,
                    window);
    QPushButton* save = box.addButton(tr("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape presses "Отмена".
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    // Any answer other than save or discard counts as Cancel, including a box closed without any
    // button being pressed.
    return box.clickedButton() == discard ? SaveAnswer::Discard : SaveAnswer::Cancel;
}

void TStandardDialogs::ShowProblem(QWidget* window, const QString& text) {
    QMessageBox::warning(window, window->windowTitle(), text);
}
