// SPDX-License-Identifier: MIT
// tarvel-ui-bench: how long the main window takes to answer one slider step (up to the refreshed
// list, counter and rows on screen) and to open, against a bare window of the same size that is
// opened the same way, and how long the comparison window takes to open with many files and to
// take one more. Runs on the offscreen platform unless another one is asked for.

#include "CompareForm.h"
#include "DocumentCommands.h"
#include "TrackBar.h"
#include "Unit1.h"
#include "drops.h"
#include "wide_screen.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr QSize BareSize{716, 439};
constexpr int PaintTimeoutMs = 5000;

class PaintWatcher : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows the window through `show` and lets the event loop run until its first frame is painted.
template <typename Show> bool PaintWhenShown(QWidget& window, Show show) {
    PaintWatcher watcher;
    window.installEventFilter(&watcher);
    show();
    const QDeadlineTimer deadline(PaintTimeoutMs);
    while (!watcher.painted && !deadline.hasExpired())
        QCoreApplication::processEvents();
    window.removeEventFilter(&watcher);
    return watcher.painted;
}

bool ShowAndPaint(QWidget& window) {
    return PaintWhenShown(window, [&window] { window.show(); });
}

template <typename MakeWindow> void Startup(benchmark::State& state, MakeWindow makeWindow) {
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = makeWindow();
        if (!ShowAndPaint(*window)) {
            state.SkipWithError("the window was never painted");
            return;
        }
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void MainFormStartup(benchmark::State& state) {
    // As the program does, without the combination dialog, which the window builds when it opens.
    Startup(state, [] { return std::make_unique<TMainForm>(); });
}

void BareFormStartup(benchmark::State& state) {
    Startup(state, [] {
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(BareSize);
        return window;
    });
}

// The main window, shown and painted once.
struct PaintedMainForm {
    TMainForm form;
    bool painted = ShowAndPaint(form);
};

// A left click on a row of the result list, as a user chooses a type.
void ClickRow(QTreeWidget& list, int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.topLevelItem(row)).center());
}

// A key click on the focused slider, stepping to +1 and back: each click is one step and one
// closing change, so two calculations, then the repaint of everything they touched. With
// `typeChosen` a type is chosen in the list first, whose marks follow every step.
void MainFormSliderChange(benchmark::State& state, bool typeChosen) {
    PaintedMainForm shown;
    TMainForm& form = shown.form;
    if (!shown.painted) {
        state.SkipWithError("the window was never painted");
        return;
    }
    if (typeChosen)
        ClickRow(*form.findChild<QTreeWidget*>(QStringLiteral("ListView")), 0);
    auto* slider = form.findChild<TTrackBar*>(QStringLiteral("Slider7"));
    slider->setFocus();
    std::int64_t calculations = 0;
    QObject::connect(&form, &TMainForm::Calculated, [&calculations] { ++calculations; });

    bool forward = true;
    for (auto _ : state) {
        QTest::keyClick(slider, forward ? Qt::Key_Right : Qt::Key_Left);
        QCoreApplication::processEvents();
        forward = !forward;
    }
    if (calculations != 2 * state.iterations())
        state.SkipWithError("a key click did not run two calculations");
}

// Clicks on two rows in turn, each choosing another type, up to the repainted rows and list.
void MainFormChooseType(benchmark::State& state) {
    PaintedMainForm shown;
    if (!shown.painted) {
        state.SkipWithError("the window was never painted");
        return;
    }
    auto* list = shown.form.findChild<QTreeWidget*>(QStringLiteral("ListView"));
    int row = 0;
    for (auto _ : state) {
        ClickRow(*list, row);
        QCoreApplication::processEvents();
        row = 1 - row;
    }
}

constexpr int ComparedFiles = 200;

// Ratings files of random ratings, each trait drawn evenly from -4 to 4, the same in every run.
struct RatingsFiles {
    QTemporaryDir folder;
    QStringList paths;

    explicit RatingsFiles(int count) {
        std::mt19937 random(count);
        std::uniform_int_distribution<int> rating(-tarvel::MaxRating, tarvel::MaxRating);
        for (int file = 0; file < count; ++file) {
            QStringList fields;
            for (int trait = 0; trait < tarvel::TraitCount; ++trait)
                fields.append(QString::number(rating(random)));
            paths.append(folder.filePath(QStringLiteral("rater%1.tarvel").arg(file)));
            QFile out(paths.back());
            if (out.open(QIODevice::WriteOnly))
                out.write(fields.join(u'|').toUtf8() + '\n');
        }
    }
};

// Counts the events the application delivers, and its paint events, to tell when a window has
// nothing left to do.
class EventCounter : public QObject {
public:
    std::int64_t delivered = 0;
    std::int64_t paints = 0;

    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        ++delivered;
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Runs the event loop until a pass delivers no event: the files read, every delayed layout done
// and every repaint painted. Gives the paint events there were, or -1 when the window is still
// busy at the deadline.
std::int64_t SettleDown() {
    EventCounter counter;
    const QDeadlineTimer deadline(PaintTimeoutMs);
    std::int64_t before = -1;
    while (counter.delivered != before) {
        if (deadline.hasExpired())
            return -1;
        before = counter.delivered;
        QCoreApplication::processEvents();
    }
    return counter.paints;
}

// A new comparison of the files, as the menu starts one: the window sized to them and shown, up
// to its first frame and the work that follows it.
bool StartAndSettle(TCompareForm& compare, const QStringList& paths) {
    return PaintWhenShown(compare, [&] { compare.StartComparison(paths); }) && SettleDown() >= 0;
}

// A comparison window opened with all the files at once.
void CompareFormOpenWithFiles(benchmark::State& state) {
    const RatingsFiles files(ComparedFiles);
    TMainForm form;
    for (auto _ : state) {
        TCompareForm compare(form.DocumentCommands(), form);
        if (!StartAndSettle(compare, files.paths)) {
            state.SkipWithError("the window was never painted, or never settled");
            return;
        }
        state.PauseTiming();
        if (compare.RatingsCount() != ComparedFiles)
            state.SkipWithError("a file was not compared");
        state.ResumeTiming();
    }
}

// One more file dropped on a window that holds the others, up to the window having painted all
// it changed and having nothing left to do.
void CompareFormAddOneFile(benchmark::State& state) {
    const RatingsFiles files(ComparedFiles);
    TMainForm form;
    TCompareForm compare(form.DocumentCommands(), form);
    if (!StartAndSettle(compare, files.paths.mid(1))) {
        state.SkipWithError("the window was never painted, or never settled");
        return;
    }
    for (auto _ : state) {
        // As a file manager drops it: the window takes the files once the drop has ended.
        const bool dropped = DropFiles(compare, {files.paths.constFirst()});
        const std::int64_t paints = SettleDown();
        state.PauseTiming();
        if (!dropped || paints <= 0 || compare.RatingsCount() != ComparedFiles) {
            state.SkipWithError("the file was not added, or nothing was painted");
            return;
        }
        compare.RemoveColumn(compare.RatingsCount() - 1);
        SettleDown();
        state.ResumeTiming();
    }
}

} // namespace

// The offscreen platform on a screen of a desktop's size, where the comparison window opens as
// wide as it would for a user with many raters, in place of the platform's own 800 x 600.
int main(int argc, char* argv[]) {
    QTemporaryFile screens(QStringLiteral("screens-XXXXXX.json"));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && !UseWideOffscreenScreen(screens))
        return 1;
    QApplication application(argc, argv);

    benchmark::RegisterBenchmark("MainForm/slider_change", MainFormSliderChange, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MainForm/slider_change_type_chosen", MainFormSliderChange, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MainForm/choose_type", MainFormChooseType)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("MainForm/startup", MainFormStartup)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BareForm/startup", BareFormStartup)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("CompareForm/open_with_200_files", CompareFormOpenWithFiles)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CompareForm/add_200th_file", CompareFormAddOneFile)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
