// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace placement {

QPoint centred(const QRect& area, QSize size) {
    return QPoint(area.x() + std::max(0, (area.width() - size.width()) / 2),
                  area.y() + std::max(0, (area.height() - size.height()) / 2));
}

namespace {

bool isShownWindow(const QWidget* widget, const QWidget* except) {
    return widget && widget != except && widget->isVisible() &&
           (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

// The window the pupil works in when another one opens: the active one, or
// else any window on the screen.
const QWidget* shownWindow(const QWidget* except) {
    if (const QWidget* active = QApplication::activeWindow(); isShownWindow(active, except))
        return active;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (isShownWindow(widget, except))
            return widget;
    return nullptr;
}

// The frame the window manager draws around a window already on the screen;
// none without a window manager or before the first window is shown.
QMargins frameOf(const QWidget* window) {
    if (!window)
        return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Right after mapping the frame may not be known yet.
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

} // namespace

namespace {

void placeFramed(QWidget* window, const QMargins& frame, std::optional<QPoint> screenPosition,
                 const QScreen* screen) {
    const QSize size = window->size();
    QPoint corner;
    if (screenPosition) {
        corner = *screenPosition;
    } else {
        if (!screen)
            screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        corner = centred(screen->availableGeometry(), size.grownBy(frame));
    }
    // The window's own area is placed, never its frame: Qt places a frame
    // with the size it guesses until the window manager has drawn it once.
    window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size));
}

} // namespace

void place(QWidget* window, std::optional<QPoint> screenPosition) {
    const QWidget* opener = shownWindow(window);
    placeFramed(window, frameOf(opener), screenPosition, opener ? opener->screen() : nullptr);
}

void centreByOwnFrame(QWidget* window) {
    const QMargins frame = frameOf(window);
    if (!frame.isNull())
        placeFramed(window, frame, std::nullopt, window->screen());
}

} // namespace placement
