// SPDX-License-Identifier: MIT
#pragma once
// Reads the fonts on a thread of its own while start-up waits on the display and the session bus:
// first the system's font configuration, while the application connects, then Qt's font database
// once the application stands. The main thread finds both ready for the first text it measures.

#include <future>
#include <thread>

class TFontWarmUp {
public:
    // Start before the application is constructed.
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

    // Call once the application is constructed, which the font database needs, then Wait() before
    // the first font is looked up.
    void ApplicationReady();
    void Wait();

private:
    void Release(bool readDatabase);

    std::promise<bool> applicationReady_; // whether to go on to the database
    bool released_ = false;
    std::thread reader_;
};
