// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <optional>

class QKeyEvent;

// Controls that the mouse drags take the arrow keys as moves of their own.
namespace arrowkeys {

// The move an arrow key asks for: step pixels, or shiftStep with Shift held.
// None for any other key, and for an arrow with Ctrl, Alt or Meta, which
// belongs to the desktop or the window.
std::optional<QPoint> moveOf(const QKeyEvent& event, int step, int shiftStep);

// Ctrl, Alt or Meta is held: the key is a command, not a move or a drop.
bool withCommandModifier(const QKeyEvent& event);

} // namespace arrowkeys
