// SPDX-License-Identifier: MIT
#pragma once
// Reads the fonts on a thread of its own while start-up waits on the display and the session bus:
// first the system's font configuration, while the application connects, then Qt's font database
// once the application stands, then the fallback fonts of the design font's family while the
// window is built. The main thread finds them ready for the texts it measures.

#include <future>
#include <thread>

class TFontWarmUp {
public:
    // Start before the application is constructed.
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp&) = delete;
    TFontWarmUp& operator=(const TFontWarmUp&) = delete;

    // Call once the application is constructed, which the font database needs, then
    // WaitForDatabase() before the first font is looked up.
    void ApplicationReady();
    void WaitForDatabase();
    // Returns once the reader is done; call it before the application can end.
    void Wait();

private:
    void Release(bool readDatabase);

    std::promise<bool> applicationReady_; // whether to go on to the database
    bool released_ = false;
    std::promise<void> databaseRead_;
    std::future<void> databaseReadNotice_ = databaseRead_.get_future();
    std::thread reader_;
};
