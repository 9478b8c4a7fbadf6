// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

// The angle of the angle-type quiz: two rays from one vertex, each in its
// direction (radians, anticlockwise on the screen), and the angle from the
// first ray anticlockwise to the second.
namespace angles {

inline constexpr QPoint Vertex{300, 300};
inline constexpr int RayLength = 200;
inline constexpr int ArcRadius = 50;

// A whole number of degrees in radians, as the tasks draw their directions.
double radiansOf(int degrees);

// The point at the given distance from centre in the direction; screen y grows
// downwards, so the sine is subtracted. Both offsets are rounded half to even.
QPoint pointInDirection(QPoint centre, int distance, double direction);

// The angle from the first direction anticlockwise to the second in whole
// degrees, 0 ... 359. 0 means the rays coincide.
int degreesBetween(double first, double second);

// The five answers of the quiz, in the order of their buttons.
enum class AngleType { Right, Straight, Acute, Obtuse, Reflex };

// Whether an angle of the given degrees (0 ... 359) is of the type. An angle
// of 0 is of none.
bool isOfType(AngleType type, int degrees);

// The two points whose directions, seen from the vertex, start and end the arc
// that marks the angle (anticlockwise from start to end; the whole circle when
// they coincide).
struct ArcEnds {
    QPoint start;
    QPoint end;
};
ArcEnds arcEnds(double first, double second);

} // namespace angles
