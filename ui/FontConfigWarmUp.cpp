// SPDX-License-Identifier: MIT
#include "FontConfigWarmUp.h"

#ifdef TARVEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

TFontConfigWarmUp::TFontConfigWarmUp() {
#ifdef TARVEL_HAVE_FONTCONFIG
    // FcInit keeps what it reads as the current configuration, which Qt's own FcInit then finds.
    reader_ = std::thread([] { FcInit(); });
#endif
}

TFontConfigWarmUp::~TFontConfigWarmUp() {
    Wait();
}

void TFontConfigWarmUp::Wait() {
    if (reader_.joinable())
        reader_.join();
}
