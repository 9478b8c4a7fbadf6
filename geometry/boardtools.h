// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/boardtasks.h"

#include <QColor>
#include <QPoint>

// How the board writes its marks and what a stroke of the pupil draws.
namespace boardtools {

// The board's colours: task figures, grid and text in black, the pupil's
// marks in green, solutions in red, the given images of the search tasks in
// blue.
inline const QColor Black{0, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Blue{0, 0, 255};

// Where the text of a named point ("x A") goes so that its small "x" sits on
// the point: 3 pixels left of and 8 pixels above it.
QPoint namedPointText(QPoint point);

// Where the pupil's mark "X" goes: 4 pixels left of and 8 pixels above it.
QPoint pupilMarkText(QPoint point);

// The radio tools of the reflection tasks.
enum class RadioTool { Point, SolidLine, DottedLine };

// What one stroke (press, then release) on the board draws.
struct Stroke {
    bool line = false;   // a green line from the press to the release
    bool dotted = false; // ... in the dotted style
    bool mark = false;   // an "X" ...
    QPoint markAt;       // ... marking this point
    QColor markColour;
};

// The line and cuboid tasks draw only after a line button (solidLine or
// dottedLine pending; both give dotted) and mark the release in black. The
// reflection tasks draw with their radio tool; "Punkt" marks the press in
// green. The angle quiz and a board without a task draw nothing.
Stroke strokeOf(boardtasks::Task task, bool solidLine, bool dottedLine, RadioTool tool,
                QPoint press, QPoint release);

} // namespace boardtools
