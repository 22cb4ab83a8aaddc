// SPDX-License-Identifier: MIT
#pragma once
// The combination dialog: a checkable list of the types, filled by the main window, with "OK",
// "Отмена" and "Сброс". It lives from its first opening to exit and is only hidden between uses, so
// its check marks carry over from one opening to the next.

#include <QDialog>
#include <QList>

class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;
class QListWidget;

// "OK" closes with Accepted; "Отмена" and the close box with Rejected. No button is the default:
// Enter presses only the focused button, and Escape does nothing.
class TCombForm : public QDialog {
    Q_OBJECT

public:
    explicit TCombForm(QWidget* parent = nullptr);

    void ClearTypes();
    // Appends an unchecked item; item k stands for the k-th type appended.
    void AppendType(const QString& name);
    // The items that carry a check mark, in list order.
    QList<int> CheckedTypes() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BtnResetClick();
    void AnnounceCurrentType();

    QLabel* Label1 = nullptr;
    QListWidget* CombList = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnReset = nullptr;

    bool shownBefore_ = false;
};
