// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/cuboid.h"

#include "runtime/numbertext.h"

namespace cuboid {

std::vector<Segment> gridLines(int mx, int my, int lx, int ly) {
    std::vector<Segment> segments;
    for (const QLine& line : squaredpaper::lines(paperAround(mx, my, lx, ly)))
        segments.push_back({line.p1(), line.p2()});
    return segments;
}

StartMark startMark(int mx, int my) {
    const QPoint cross(mx - 395, my + 232);
    return {cross, cross + QPoint(-8, 8)};
}

std::array<Segment, 12> solutionEdges(int width, int depth, int height, QPoint boardCentre) {
    const int mx = boardCentre.x() + 1;
    const int my = boardCentre.y() - 1;
    const int x0 = mx - 390;
    const int y0 = my + 240;
    const int px = x0 + 60 * width;
    const int py = y0 - 60 * height;
    const int d = 30 * depth;
    const QPoint front[4] = {{x0, y0}, {px, y0}, {px, py}, {x0, py}};
    const QPoint back[4] = {{x0 + d, y0 - d}, {px + d, y0 - d}, {px + d, py - d}, {x0 + d, py - d}};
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
