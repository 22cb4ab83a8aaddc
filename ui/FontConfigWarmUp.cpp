// SPDX-License-Identifier: MIT
#include "FontConfigWarmUp.h"

#ifdef TARVEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#endif

TFontConfigWarmUp::TFontConfigWarmUp() {
#ifdef TARVEL_HAVE_FONTCONFIG
    reader_ = std::thread([] {
#ifdef SCHED_IDLE
        // Only the time the main thread spends waiting on the display: taking a core from it
        // would delay the start as much as it gains.
        const sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
        // FcInit keeps what it reads as the current configuration, which Qt's own FcInit finds.
        FcInit();
    });
#endif
}

TFontConfigWarmUp::~TFontConfigWarmUp() {
    Wait();
}

void TFontConfigWarmUp::Wait() {
    if (reader_.joinable())
        reader_.join();
}
