// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace placement {

// Where a frame opens in the area: where it is, if it lies inside; otherwise
// moved by the least amount that brings it inside, and where it is wider or
// taller than the area, as wide or as tall as the area. A small screen thus
// never hides a window's edge, and a window that fits stays where its layout
// puts it.
QRect fitInto(const QRect& area, const QRect& frame);

// What decides where a window opens: the available area of the screen of the
// window the pupil is working in (the screen without the desktop's panels),
// and the frame the window manager draws around windows.
//
// A window's own frame is unknown until the window manager has drawn it, so
// the frame of the window already on the screen stands in for it, at the first
// showing and at every later one alike: the window opens at the same place
// each time. Without a window manager there is no frame at all.
struct Surroundings {
    QRect area;
    QMargins frame;
};
// None when there is no screen at all.
std::optional<Surroundings> surroundingsOf(const QWidget* window);

// The window's own area (without its frame) when its own area has the given
// size: the frame's corner at the layout's screen position when it has one,
// otherwise centred in the area, then fitted into the area.
QRect opening(const Surroundings& around, QSize size, std::optional<QPoint> screenPosition);

// Puts a top-level window where it opens (see opening()), at its own size or,
// where that is larger than the screen's area, at the size of the area.
void place(QWidget* window, std::optional<QPoint> screenPosition = std::nullopt);

// Centres a window already on the screen by the frame the window manager drew
// around it: for the first window, which opens before any frame is known.
// Does nothing without a frame.
void centreByOwnFrame(QWidget* window);

} // namespace placement
