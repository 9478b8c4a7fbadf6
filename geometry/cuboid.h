// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/squaredpaper.h"

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

// The cuboid task: squared paper with a start point A, and the solution, a
// cuboid in oblique view drawn from A.
namespace cuboid {

// A straight line of a drawing, from one point to another (the end pixel is
// not painted, like every line of the board).
struct Segment {
    QPoint from;
    QPoint to;
    bool dotted = false;
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The board's squared paper around the centre with the given half extents:
// 27 vertical lines and 17 horizontal ones.
constexpr squaredpaper::Paper paperAround(int centreX, int centreY, int halfWidth, int halfHeight) {
    return {QPoint(centreX, centreY), QSize(halfWidth, halfHeight), 13, 8};
}

// The lines of that paper, solid, in the order they are drawn.
std::vector<Segment> gridLines(int centreX, int centreY, int halfWidth, int halfHeight);

// Where the start point is written on the squared paper around the centre:
// the top left corners of its "X" and of its name "A".
struct StartMark {
    QPoint cross;
    QPoint name;
};
StartMark startMark(int centreX, int centreY);

// The twelve edges of the solution for width, depth and height in
// centimetres, in drawing order: front face, back face, depth edges. 60 pixels
// are a centimetre; a centimetre of depth goes 30 pixels right and 30 up. The
// three edges that meet in the hidden back lower left corner are dotted.
// boardCentre is the board's centre; the front lower left corner lies one
// pixel beside the grid corner that marks A, so the red edges do not hide the
// grid lines.
std::array<Segment, 12> solutionEdges(int width, int depth, int height, QPoint boardCentre);

// The task text: "Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = 3
// cm,Tiefe = 2 cm, Höhe = 1 cm".
QString taskText(int width, int depth, int height);

} // namespace cuboid
