// SPDX-License-Identifier: MIT
#pragma once
// Hands screen readers the program's own interface for a widget class: a factory for the class,
// installed once, by the first widget of the class, before anything can ask for its interface.

#include <QAccessible>

template <typename Widget, typename Interface> void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<Widget*>(object);
            return widget ? new Interface(widget) : nullptr;
        });
        return true;
    }();
    static_cast<void>(installed);
}
