// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace placement {

// The top-left corner that centres a window of the given size in the area.
// A window larger than the area starts at the area's top or left edge instead.
QPoint centred(const QRect& area, QSize size);

// Puts a top-level window where it opens: the corner of its frame at its own
// screen position when it has one, otherwise its frame centred on the screen
// of the window the pupil is working in.
//
// A window's own frame is unknown until the window manager has drawn it, so
// the frame of the window already on the screen stands in for it, at the first
// showing and at every later one alike: the window opens at the same place
// each time. Without a window manager there is no frame at all. A window
// larger than the screen has its frame's corner at the screen's edge, so its
// title bar stays within reach.
void place(QWidget* window, std::optional<QPoint> screenPosition = std::nullopt);

// Centres a window already on the screen by the frame the window manager drew
// around it: for the first window, which opens before any frame is known.
// Does nothing without a frame.
void centreByOwnFrame(QWidget* window);

} // namespace placement
