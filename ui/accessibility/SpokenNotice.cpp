// SPDX-License-Identifier: MIT
#include "SpokenNotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Qt asks this factory for each object's accessible interface. It answers only for a
// TSpokenNotice, giving it the Notification role, and returns null for anything else, so other
// objects keep their usual interfaces.
QAccessibleInterface* NoticeAccessible(const QString&, QObject* object) {
    auto* notice = qobject_cast<TSpokenNotice*>(object);
    return notice ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

} // namespace

TSpokenNotice::TSpokenNotice(QWidget* window) : QWidget(window) {
    // A function-local static runs the installation once per process, however many windows make a
    // notice.
    static const bool installed = (QAccessible::installFactory(NoticeAccessible), true);
    static_cast<void>(installed);
    setObjectName(QStringLiteral("SpokenNotice"));
    hide();
}

void TSpokenNotice::Say(QWidget& from, const QString& text) {
    QWidget* window = from.window();
    // Only a direct child of the window counts, so a window keeps one notice across calls.
    auto* notice = window->findChild<TSpokenNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new TSpokenNotice(window);
    notice->setAccessibleName(text);
    // The widget stays hidden; this event alone announces it with its new name.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
