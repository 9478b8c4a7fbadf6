// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/boardtools.h"

namespace boardtools {

using boardtasks::Task;

QPoint namedPointText(QPoint point) {
    return point - QPoint(3, 8);
}

QPoint pupilMarkText(QPoint point) {
    return point - QPoint(4, 8);
}

Stroke strokeOf(Task task, bool solidLine, bool dottedLine, RadioTool tool, QPoint press,
                QPoint release) {
    Stroke stroke;
    // Without a pending line button these two tasks get the empty stroke. If both flags are set,
    // dottedLine alone decides the style.
    if ((solidLine || dottedLine) && (task == Task::Cuboid || task == Task::Lines)) {
        stroke.line = true;
        stroke.dotted = dottedLine;
        stroke.mark = true;
        stroke.markAt = release;
        stroke.markColour = Black;
    }
    // The line buttons' flags are ignored here. The Point tool leaves line false, so dragging with
    // it marks only the press and the release has no effect.
    if (boardtasks::hasTriangle(task)) {
        if (tool == RadioTool::Point) {
            stroke.mark = true;
            stroke.markAt = press;
            stroke.markColour = Green;
        } else {
            stroke.line = true;
            stroke.dotted = tool == RadioTool::DottedLine;
        }
    }
    return stroke;
}

} // namespace boardtools
