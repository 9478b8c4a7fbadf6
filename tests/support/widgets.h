// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small looks at widgets that tests of windows and of the toolkit share: where
// a widget is on the screen, whether assistive technology reports something
// as shown, and the scroll area of a window too large for its screen. No
// window set needed, so the toolkit's own tests use them too.

#include <QAccessible>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

namespace support {

// Where the widget is on the screen.
inline QRect onScreen(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Whether assistive technology reports the object as shown: neither hidden
// nor scrolled out of view.
inline bool showing(const QAccessibleInterface* iface) {
    return !iface->state().invisible && !iface->state().offscreen;
}

// The scroll area a window puts its controls in; none while they fit.
inline QScrollArea* scrollerOf(QWidget* window) {
    for (QObject* child : window->children())
        if (auto* scroller = qobject_cast<QScrollArea*>(child))
            return scroller;
    return nullptr;
}

} // namespace support
