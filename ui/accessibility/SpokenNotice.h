// SPDX-License-Identifier: MIT
#pragma once
// A short notice for screen readers, such as a slider's new position in words or what a preset
// moved. Qt 6.4 hands screen readers no value text, and Orca speaks neither a name nor a
// description changed on the focused control; it does speak a notification as it appears. So each
// window holds one hidden notification, which takes the notice as its name and tells the
// accessibility bus that it is showing. Sighted users see nothing of it.

#include <QString>
#include <QWidget>

class TSpokenNotice : public QWidget {
    Q_OBJECT

public:
    // Says `text` through the notice of `from`'s window, made on the first notice.
    static void Say(QWidget& from, const QString& text);

private:
    explicit TSpokenNotice(QWidget* window);
};
