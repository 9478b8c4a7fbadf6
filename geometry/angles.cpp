// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/angles.h"

#include "runtime/rounding.h"

#include <cmath>
#include <numbers>

namespace angles {

double radiansOf(int degrees) {
    return degrees * 2 * std::numbers::pi / 360;
}

QPoint pointInDirection(QPoint centre, int distance, double direction) {
    return {centre.x() + static_cast<int>(roundHalfEven(distance * std::cos(direction))),
            centre.y() - static_cast<int>(roundHalfEven(distance * std::sin(direction)))};
}

int degreesBetween(double first, double second) {
    const auto degrees = static_cast<int>(roundHalfEven((second - first) * 180 / std::numbers::pi));
    return (degrees % 360 + 360) % 360;
}

bool isOfType(AngleType type, int degrees) {
    switch (type) {
    case AngleType::Right:
        return degrees == 90;
    case AngleType::Straight:
        return degrees == 180;
    case AngleType::Acute:
        return degrees > 0 && degrees < 90;
    case AngleType::Obtuse:
        return degrees > 90 && degrees < 180;
    case AngleType::Reflex:
        return degrees > 180 && degrees < 360;
    }
    return false;
}

ArcEnds arcEnds(double first, double second) {
    ArcEnds ends{pointInDirection(Vertex, ArcRadius, first),
                 pointInDirection(Vertex, ArcRadius, second)};
    // On the small circle two directions one degree apart can round to the
    // same pixel, which would turn the arc of a 1-degree angle into a whole
    // circle. The ray ends, four times as far out, never coincide for
    // different whole degrees, so they give the directions instead.
    if (ends.start == ends.end && degreesBetween(first, second) != 0)
        ends = {pointInDirection(Vertex, RayLength, first),
                pointInDirection(Vertex, RayLength, second)};
    return ends;
}

} // namespace angles
