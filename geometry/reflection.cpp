// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/reflection.h"

#include "runtime/rounding.h"

#include <cmath>

namespace reflection {

std::array<QPoint, 2> mirrorLineEnds(double direction) {
    const int dx = static_cast<int>(roundHalfEven(500 * std::cos(direction)));
    const int dy = static_cast<int>(roundHalfEven(500 * std::sin(direction)));
    return {QPoint(Z.x() + dx, Z.y() - dy), QPoint(Z.x() - dx, Z.y() + dy)};
}

QPoint inLine(QPoint p, QPoint l1, QPoint l2) {
    const double dy = l2.y() - l1.y();
    const double dx = l2.x() - l1.x();
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0)
        return p;
    // The cross product is the signed distance from the line times its length;
    // the point moves twice that distance along the normal (dy, -dx) / length.
    double shift = -dx * (p.y() - l1.y()) + (p.x() - l1.x()) * dy;
    shift = (-1.0 / length) * shift * 2.0;
    return {static_cast<int>(roundHalfEven(shift / length * dy + p.x())),
            static_cast<int>(roundHalfEven(shift / length * -dx + p.y()))};
}

QPoint throughPoint(QPoint p, QPoint z) {
    return 2 * z - p;
}

} // namespace reflection
