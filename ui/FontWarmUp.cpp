// SPDX-License-Identifier: MIT
#include "FontWarmUp.h"

#include "DesignFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#ifdef TARVEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace {

// Only the time the main thread spends waiting: taking a core from it would delay the start as
// much as the reading gains.
void RunWhenIdle() {
#ifdef __linux__
    const sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
}

// A family the database lacks, such as the platform's "Sans Serif", sends Qt to fontconfig for a
// list of fallbacks per script, which Qt keeps for every thread. A measure in the common script and
// one in Cyrillic asks for the two lists the window's texts need.
void PickFallbacks() {
    const QFontMetrics metrics(DesignFont());
    static_cast<void>(metrics.height());
    static_cast<void>(metrics.horizontalAdvance(QStringLiteral("Тарвель")));
}

} // namespace

TFontWarmUp::TFontWarmUp() {
    reader_ = std::thread([this, ready = applicationReady_.get_future()]() mutable {
        RunWhenIdle();
#ifdef TARVEL_HAVE_FONTCONFIG
        // FcInit keeps what it reads as the current configuration, which Qt's own FcInit finds.
        FcInit();
#endif
        if (!ready.get())
            return;
        QFontDatabase::families(); // fills the database, which all threads share
        databaseRead_.set_value();
        PickFallbacks();
    });
}

// Without the application, the reader stops after the configuration.
TFontWarmUp::~TFontWarmUp() {
    Release(false);
    if (reader_.joinable())
        reader_.join();
}

void TFontWarmUp::ApplicationReady() {
    Release(true);
}

void TFontWarmUp::WaitForDatabase() {
    if (released_)
        databaseReadNotice_.wait();
}

void TFontWarmUp::Wait() {
    if (reader_.joinable())
        reader_.join();
}

void TFontWarmUp::Release(bool readDatabase) {
    if (released_)
        return;
    released_ = true;
    applicationReady_.set_value(readDatabase);
}
