// SPDX-License-Identifier: MIT
#include "FontWarmUp.h"

#include <QFontDatabase>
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

} // namespace

TFontWarmUp::TFontWarmUp() {
    reader_ = std::thread([ready = applicationReady_.get_future()]() mutable {
        RunWhenIdle();
#ifdef TARVEL_HAVE_FONTCONFIG
        // FcInit keeps what it reads as the current configuration, which Qt's own FcInit finds.
        FcInit();
#endif
        if (ready.get())
            QFontDatabase::families(); // fills the database, which all threads share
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
