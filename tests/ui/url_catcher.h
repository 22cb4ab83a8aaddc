// SPDX-License-Identifier: MIT
#pragma once
// Stands in for the browser in the window tests: while it lives, it records the web addresses the
// program asks the desktop to open, instead of opening them.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(Scheme, this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(Scheme); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }

private:
    static constexpr char Scheme[] = "https";
};
