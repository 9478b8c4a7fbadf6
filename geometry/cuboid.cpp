// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/cuboid.h"

#include "runtime/numbertext.h"

#include <array>

namespace cuboid {

std::vector<Segment> gridLines(int centreX, int centreY, int halfWidth, int halfHeight) {
    std::vector<Segment> segments;
    for (const QLine& line :
         squaredpaper::lines(paperAround(centreX, centreY, halfWidth, halfHeight)))
        segments.push_back({line.p1(), line.p2()});
    return segments;
}

StartMark startMark(int centreX, int centreY) {
    // The text corner is 5 pixels left of and 8 above the grid corner of A, which lies 390 left of
    // and 240 below the centre. solutionEdges() uses the same 390 and 240, so change both
    // together.
    const QPoint cross(centreX - 395, centreY + 232);
    return {cross, cross + QPoint(-8, 8)};
}

std::array<Segment, 12> solutionEdges(int width, int depth, int height, QPoint boardCentre) {
    // With the centre at (400, 300) and width 3, depth 2, height 1, left is 11, bottom 539, right
    // 191, top 479 and d 60, so the hidden corner back[0] is (71, 479).
    const int left = boardCentre.x() + 1 - 390;
    const int bottom = boardCentre.y() - 1 + 240;
    const int right = left + 60 * width;
    const int top = bottom - 60 * height;
    const int d = 30 * depth;
    const std::array<QPoint, 4> front = {
        {{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    const std::array<QPoint, 4> back = {{{left + d, bottom - d},
                                         {right + d, bottom - d},
                                         {right + d, top - d},
                                         {left + d, top - d}}};
    // Both faces list their corners from lower left anticlockwise on the screen, so equal indexes
    // form a depth edge. The dotted edges are those touching back[0]; reordering the corners would
    // dot the wrong ones.
    return {{
        {front[0], front[1]},
        {front[1], front[2]},
        {front[2], front[3]},
        {front[3], front[0]},
        {back[0], back[1], true},
        {back[1], back[2]},
        {back[2], back[3]},
        {back[3], back[0], true},
        {front[0], back[0], true},
        {front[1], back[1]},
        {front[2], back[2]},
        {front[3], back[3]},
    }};
}

QString taskText(int width, int depth, int height) {
    return QStringLiteral("Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = ") +
           formatInt(width) + QStringLiteral(" cm,Tiefe = ") + formatInt(depth) +
           QStringLiteral(" cm, Höhe = ") + formatInt(height) + QStringLiteral(" cm");
}

} // namespace cuboid
