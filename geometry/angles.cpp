// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/angles.h"

#include "runtime/rounding.h"

#include <cmath>
#include <numbers>

namespace angles {

double radiansOf(int degrees) {
    return degrees * 2 * std::numbers::pi / 360;
}

QPoint pointInDirection(QPoint centre, int distance, double w) {
    return QPoint(centre.x() + static_cast<int>(roundHalfEven(distance * std::cos(w))),
                  centre.y() - static_cast<int>(roundHalfEven(distance * std::sin(w))));
}

int theta(double w, double w1) {
    const auto degrees = static_cast<int>(roundHalfEven((w1 - w) * 180 / std::numbers::pi));
    return (degrees % 360 + 360) % 360;
}

bool isOfType(AngleType type, int theta) {
    switch (type) {
    case AngleType::Right:
        return theta == 90;
    case AngleType::Straight:
        return theta == 180;
    case AngleType::Acute:
        return theta > 0 && theta < 90;
    case AngleType::Obtuse:
        return theta > 90 && theta < 180;
    case AngleType::Reflex:
        return theta > 180 && theta < 360;
    }
    return false;
}

ArcEnds arcEnds(double w, double w1) {
    ArcEnds ends{pointInDirection(Vertex, ArcRadius, w), pointInDirection(Vertex, ArcRadius, w1)};
    // On the small circle two directions one degree apart can round to the
    // same pixel, which would turn the arc of a 1-degree angle into a whole
    // circle. The ray ends, four times as far out, never coincide for
    // different whole degrees, so they give the directions instead.
    if (ends.start == ends.end && theta(w, w1) != 0)
        ends = {pointInDirection(Vertex, RayLength, w), pointInDirection(Vertex, RayLength, w1)};
    return ends;
}

} // namespace angles
