// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/boardtasks.h"

#include "geometry/angles.h"
#include "geometry/reflection.h"
#include "runtime/random.h"

#include <numbers>

namespace boardtasks {

// The switch names each Task and has no default, so a compiler that warns about unhandled
// enumerators points here when a task is added. None falls through to the empty string at the end.
QString captionOf(Task task) {
    switch (task) {
    case Task::Axis:
        return QStringLiteral("Achsenspiegelung");
    case Task::Point:
        return QStringLiteral("Punktspiegelung");
    case Task::FindLine:
        return QStringLiteral("Spiegelgerade suchen");
    case Task::FindPoint:
        return QStringLiteral("Suche den Spiegelpunkt");
    case Task::Angles:
        return QStringLiteral("Winkelarten");
    case Task::Cuboid:
        return QStringLiteral("Räumliches Zeichnen");
    case Task::Lines:
        return QStringLiteral("Geraden zeichnen");
    case Task::None:
        break;
    }
    return {};
}

// Besides making drawTask() draw a triangle, this decides in boardtools::strokeOf() whether
// strokes follow the radio tools, so a task added here gets both.
bool hasTriangle(Task task) {
    return task == Task::Axis || task == Task::Point || task == Task::FindLine ||
           task == Task::FindPoint;
}

bool hasMirrorLine(Task task) {
    return task == Task::Axis || task == Task::FindLine;
}

QString startHint() {
    return QStringLiteral("Klicke mit der linken Maustaste auf den Punkt. Zum Zeichnen von Linien "
                          "Linientyp anklicken.");
}

QString taskText(Task task) {
    switch (task) {
    case Task::Axis:
        return QStringLiteral("Spiegele das vorgegebene Dreieck an der Gerade");
    case Task::Point:
        return QStringLiteral("Spiegele das vorgegebene Dreieck am Punkt Z");
    case Task::FindLine:
        return QStringLiteral("Suche zu den Dreiecken die Spiegelgerade");
    case Task::FindPoint:
        return QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt");
    case Task::Angles:
        return QStringLiteral("Klicke die richtige Winkelart an");
    case Task::Cuboid:
    case Task::Lines:
    case Task::None:
        break;
    }
    return {};
}

QString lineTaskText(bool parallel) {
    return QStringLiteral("Zeichne eine zur Gerade g ") +
           (parallel ? QStringLiteral("parallele ") : QStringLiteral("senkrechte ")) +
           QStringLiteral("Gerade durch den Punkt A");
}

AngleTask makeAngleTask() {
    AngleTask task{};
    // Cases 0, 1 and 4 are treated alike: both directions stay random, so such a task can still
    // turn out right or straight by chance.
    task.angleCase = randomBelow(5);
    task.firstDirection = angles::radiansOf(randomBelow(360));
    task.firstRayEnd =
        angles::pointInDirection(angles::Vertex, angles::RayLength, task.firstDirection);
    // Drawn even when case 2 or 3 replaces it below, so every angle task takes three random
    // numbers and the draws after it do not depend on the case.
    task.secondDirection = angles::radiansOf(randomBelow(360));
    // The sum is not brought back below a full turn: a first ray at 300 degrees puts the second at
    // 390 here, or at 480 in case 3. Code that reads secondDirection must not assume it is less
    // than 2 pi.
    if (task.angleCase == 2)
        task.secondDirection = task.firstDirection + std::numbers::pi / 2;
    if (task.angleCase == 3)
        task.secondDirection = task.firstDirection + std::numbers::pi;
    // This has to follow the two cases above, or the ray would end in the direction they
    // discarded.
    task.secondRayEnd =
        angles::pointInDirection(angles::Vertex, angles::RayLength, task.secondDirection);
    return task;
}

LineTask makeLineTask() {
    LineTask task{};
    task.parallel = randomBelow(2) == 1;
    // One draw per statement: the order of the draws is part of the task.
    const int x1 = randomBelow(200);
    const int y1 = randomBelow(500);
    // x1 is at most 199 and x2 at least 600, so the line runs left to right over at least 401
    // pixels and is never vertical.
    const int x2 = 600 + randomBelow(100);
    const int y2 = randomBelow(500);
    task.lineFrom = QPoint(x1, y1);
    task.lineTo = QPoint(x2, y2);
    const int ax = 500 + randomBelow(100);
    const int ay = randomBelow(500);
    task.pointA = QPoint(ax, ay);
    return task;
}

// The x ranges of A and B and the y range of C do not overlap, so no two corners coincide. Each
// number gets its own statement because C++ leaves the order of the arguments in QPoint(...) open,
// which could swap the draws for x and y.
Triangle makeTriangle() {
    const int ax = 100 + randomBelow(200);
    const int ay = 150 + randomBelow(200);
    const int bx = 400 + randomBelow(200);
    const int by = 150 + randomBelow(200);
    const int cx = 100 + randomBelow(500);
    const int cy = 100 + randomBelow(50);
    return {QPoint(ax, ay), QPoint(bx, by), QPoint(cx, cy)};
}

int makeMirrorDirection() {
    return randomBelow(360);
}

CuboidTask makeCuboidTask() {
    const int width = 3 + randomBelow(6);
    // Only even depths occur, so the shift of 30 pixels per centimetre in cuboid::solutionEdges()
    // is 60, 120 or 180 pixels, a whole number of front-face centimetres.
    const int depth = 2 * (1 + randomBelow(3));
    const int height = 1 + randomBelow(5);
    return {width, depth, height};
}

// The conditions are not exclusive: Axis and FindLine pass two of them and draw six numbers for
// the triangle, then one for the mirror direction. None passes no condition and draws nothing.
Drawn drawTask(Task kind) {
    Drawn task;
    task.kind = kind;
    if (kind == Task::Angles)
        task.angle = makeAngleTask();
    if (kind == Task::Lines)
        task.line = makeLineTask();
    if (hasTriangle(kind))
        task.triangle = makeTriangle();
    if (hasMirrorLine(kind))
        task.mirrorLine = reflection::mirrorLineEnds(makeMirrorDirection());
    if (kind == Task::Cuboid)
        task.cuboid = makeCuboidTask();
    return task;
}

} // namespace boardtasks
