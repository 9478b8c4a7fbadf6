// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <array>

// Reflections of board points, in double precision and rounded half to even,
// so a figure and its image land on the same pixels every time they are drawn.
namespace reflection {

// The centre of the point reflections and of every mirror line.
inline constexpr QPoint Z{400, 300};

// The two ends of the mirror line of the direction (radians): 500 pixels
// either side of Z, beyond the board, so the line crosses the whole drawing.
std::array<QPoint, 2> mirrorLineEnds(double direction);

// The image of p in the infinite line through l1 and l2. A point on the line
// is its own image. Two equal points give no line; p then stays where it is.
QPoint inLine(QPoint p, QPoint l1, QPoint l2);

// The image of p through the centre z.
QPoint throughPoint(QPoint p, QPoint z = Z);

} // namespace reflection
