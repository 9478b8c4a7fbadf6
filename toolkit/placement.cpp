// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace placement {

namespace {

// The top-left corner that centres a window of the given size in the area.
// A window larger than the area starts at the area's top or left edge instead.
QPoint centred(const QRect& area, QSize size) {
    return {area.x() + std::max(0, (area.width() - size.width()) / 2),
            area.y() + std::max(0, (area.height() - size.height()) / 2)};
}

// One direction of fitInto: the start and length of a stretch brought inside
// [areaStart, areaStart + areaLength).
std::pair<int, int> fitStretch(int start, int length, int areaStart, int areaLength) {
    length = std::min(length, areaLength);
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
    return {start, length};
}

} // namespace

QRect fitInto(const QRect& area, const QRect& frame) {
    if (area.isEmpty())
        return frame;
    const auto [x, width] = fitStretch(frame.x(), frame.width(), area.x(), area.width());
    const auto [y, height] = fitStretch(frame.y(), frame.height(), area.y(), area.height());
    return {x, y, width, height};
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

std::optional<Surroundings> surroundings(const QMargins& frame, const QScreen* screen,
                                         const QWidget* window) {
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return Surroundings{screen->availableGeometry(), frame};
}

void placeAt(QWidget* window, const std::optional<Surroundings>& around,
             std::optional<QPoint> screenPosition) {
    // The window's own area is placed, never its frame: Qt places a frame
    // with the size it guesses until the window manager has drawn it once.
    if (around)
        window->setGeometry(opening(*around, window->size(), screenPosition));
}

} // namespace

std::optional<Surroundings> surroundingsOf(const QWidget* window) {
    const QWidget* opener = shownWindow(window);
    return surroundings(frameOf(opener), opener ? opener->screen() : nullptr, window);
}

QRect opening(const Surroundings& around, QSize size, std::optional<QPoint> screenPosition) {
    const QSize framed = size.grownBy(around.frame);
    const QPoint corner = screenPosition ? *screenPosition : centred(around.area, framed);
    return fitInto(around.area, QRect(corner, framed)) - around.frame;
}

void place(QWidget* window, std::optional<QPoint> screenPosition) {
    placeAt(window, surroundingsOf(window), screenPosition);
}

void centreByOwnFrame(QWidget* window) {
    const QMargins frame = frameOf(window);
    if (!frame.isNull())
        placeAt(window, surroundings(frame, window->screen(), window), std::nullopt);
}

} // namespace placement
