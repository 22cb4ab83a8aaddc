// SPDX-License-Identifier: MIT
#pragma once
// Reads the system's font configuration on a thread of its own while the application connects to
// the display, so that the first text measured does not wait for it. Where Qt finds its fonts
// without fontconfig this does nothing.

#include <thread>

class TFontConfigWarmUp {
public:
    TFontConfigWarmUp();
    ~TFontConfigWarmUp();
    TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
    TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

    // Returns once the configuration is read; call it before the first font is looked up, or Qt
    // reads the configuration a second time alongside.
    void Wait();

private:
    std::thread reader_;
};
