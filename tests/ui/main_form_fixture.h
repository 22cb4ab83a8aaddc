// SPDX-License-Identifier: MIT
#pragma once
// The main window as the window tests meet it: created fresh with its combination dialog and
// settings of its own, shown, its controls found by object name, its calculations counted, its
// dialogs answered by the test, and readers of what it shows.

#include "ClickLabel.h"
#include "Comb.h"
#include "DocumentCommands.h"
#include "TrackBar.h"
#include "Unit1.h"
#include "scripted_dialogs.h"
#include "typology_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMetaType>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <memory>

// The positions of the fifteen sliders, in trait order.
using Ratings = std::array<int, tarvel::TraitCount>;

Q_DECLARE_METATYPE(Ratings)

// How many sliders differ between two ratings: the changes a move from one to the other raises.
inline int MovedSliders(const Ratings& from, const Ratings& to) {
    int moved = 0;
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        moved += from[trait] != to[trait] ? 1 : 0;
    return moved;
}

// The basis counter's caption when `bases` of the 840 bases count.
inline QString Counter(int bases) {
    return QStringLiteral("Число влияющих базисов: %1 из 840").arg(bases);
}

// The tab stops after "Расчет", which a disabled "Расчет" leaves out, in the designed order.
inline QStringList TabStopsAfterBtnCalc() {
    QStringList stops;
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        stops.append(QStringLiteral("Slider%1").arg(trait));
    stops << "BtnReset"
          << "BtnExit"
          << "ListView"
          << "Label3"
          << "BtnSelect"
          << "CBAuto"
          << "Panel3"
          << "CBLight";
    return stops;
}

// Whether the test hands the window a combination dialog of its own to reach it by, or leaves the
// window to build one on its first opening, as the program does.
enum class CombDialog { HandedOver, BuiltByTheWindow };

// Whether a closed window's settings are gone with it, or kept for the next window, as from one
// run of the program to the next.
enum class Settings { Forgotten, Kept };

// A test class derives from this, opens the window in init() and closes it in cleanup().
class MainFormFixture {
protected:
    ScriptedDialogs dialogs; // answers the file dialogs and the save question of each window
    std::unique_ptr<QTemporaryDir> settingsFolder; // the user's settings, fresh for each window
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TCombForm> combForm;
    std::unique_ptr<QSignalSpy> calculations;
    std::array<TTrackBar*, tarvel::TraitCount> sliders{};
    std::array<QLabel*, tarvel::TraitCount> leftPoles{};
    std::array<QLabel*, tarvel::TraitCount> rightPoles{};
    QTreeWidget* listView = nullptr;
    QLabel* panel3 = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnSelect = nullptr;
    QCheckBox* cbAuto = nullptr;
    QCheckBox* cbLight = nullptr;
    TClickLabel* label3 = nullptr;
    QMenu* menu = nullptr;

    template <typename Control>
    static void find(const QObject* owner, Control*& control, const QString& name) {
        control = owner->findChild<Control*>(name);
        QVERIFY2(control, qPrintable(name));
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // Settings in a folder of the test's, never the user's own, and empty for each window: the
    // recent files and the last folder of one test do not reach the next.
    void isolateSettings() {
        QStandardPaths::setTestModeEnabled(true);
        settingsFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(settingsFolder->isValid());
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, settingsFolder->path());
#ifdef _WIN32
        // Windows keeps native settings in the registry, which no path moves: the tests keep
        // theirs in files.
        QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    }

    void openWindow(CombDialog dialog = CombDialog::HandedOver) {
        if (!settingsFolder)
            isolateSettings();
        form = std::make_unique<TMainForm>();
        if (dialog == CombDialog::HandedOver) {
            combForm = std::make_unique<TCombForm>(form.get());
            form->SetCombForm(combForm.get());
        }
        dialogs = ScriptedDialogs();
        form->DocumentCommands().SetDialogs(&dialogs);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        calculations = std::make_unique<QSignalSpy>(form.get(), &TMainForm::Calculated);
        for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
            find(form.get(), sliders[trait], QStringLiteral("Slider%1").arg(trait));
            find(form.get(), leftPoles[trait], QStringLiteral("LeftPole%1").arg(trait));
            find(form.get(), rightPoles[trait], QStringLiteral("RightPole%1").arg(trait));
        }
        find(form.get(), listView, "ListView");
        find(form.get(), panel3, "Panel3");
        find(form.get(), btnCalc, "BtnCalc");
        find(form.get(), btnReset, "BtnReset");
        find(form.get(), btnExit, "BtnExit");
        find(form.get(), btnSelect, "BtnSelect");
        find(form.get(), cbAuto, "CBAuto");
        find(form.get(), cbLight, "CBLight");
        find(form.get(), label3, "Label3");
        find(form.get(), menu, "PopupMenu1");
    }

    // The program's order on the way out: the dialog first, then the main window.
    void closeWindow(Settings settings = Settings::Forgotten) {
        calculations.reset();
        combForm.reset();
        form.reset();
        if (settings == Settings::Forgotten)
            settingsFolder.reset();
    }

    // The result list as a user reads it, a row as the type's name, a colon and its percentage.
    QStringList shownRows() const {
        QStringList rows;
        for (int row = 0; row < listView->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = listView->topLevelItem(row);
            rows.append(item->text(0) + QStringLiteral(": ") + item->text(1));
        }
        return rows;
    }

    QString counterText() const {
        return panel3->text();
    }

    // The sliders' positions, in trait order.
    Ratings shownRatings() const {
        Ratings ratings{};
        for (int trait = 0; trait < tarvel::TraitCount; ++trait)
            ratings[trait] = sliders[trait]->value();
        return ratings;
    }

    // The keys as a user presses them, wherever the focus is.
    void press(const QKeySequence& keys) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus ? focus : form.get(), keys);
    }

    // Sets the sliders from code, as a preset does, without counting the calculations.
    void setSliders(const Ratings& ratings) {
        for (int trait = 0; trait < tarvel::TraitCount; ++trait)
            sliders[trait]->setValue(ratings[trait]);
        calculations->clear();
    }
};
