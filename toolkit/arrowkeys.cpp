// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/arrowkeys.h"

#include <QKeyEvent>

namespace arrowkeys {

bool withCommandModifier(const QKeyEvent& event) {
    // Shift is left out because it only selects the larger step in moveOf.
    return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

std::optional<QPoint> moveOf(const QKeyEvent& event, int step, int shiftStep) {
    // Tested before Shift, so Ctrl+Shift with an arrow gives no move either.
    if (withCommandModifier(event))
        return std::nullopt;
    const int by = event.modifiers() & Qt::ShiftModifier ? shiftStep : step;
    switch (event.key()) {
    case Qt::Key_Left:
        return QPoint(-by, 0);
    case Qt::Key_Right:
        return QPoint(by, 0);
    case Qt::Key_Up:
        // Widget coordinates grow downwards, so up is negative.
        return QPoint(0, -by);
    case Qt::Key_Down:
        return QPoint(0, by);
    default:
        return std::nullopt;
    }
}

} // namespace arrowkeys
