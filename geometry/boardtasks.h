// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <array>

// The seven tasks of the drawing board and the random numbers each one
// draws. The board's set-up methods choose the task and write the caption that
// names it.
namespace boardtasks {

enum class Task {
    None,      // before any menu command has set the board up
    Axis,      // "Achsenspiegelung"
    Point,     // "Punktspiegelung"
    FindLine,  // "Spiegelgerade suchen"
    FindPoint, // "Suche den Spiegelpunkt"
    Angles,    // "Winkelarten"
    Cuboid,    // "Räumliches Zeichnen"
    Lines,     // "Geraden zeichnen"
};

// The caption that names a task (the comments above); empty for None.
QString captionOf(Task task);

// The four reflection tasks draw a triangle; the tasks with a mirror line
// draw its direction too.
bool hasTriangle(Task task);
bool hasMirrorLine(Task task);

// The hint every new task starts with under the task text.
QString startHint();

// The fixed task texts shown under the board (empty for the tasks whose text
// depends on their numbers and for None).
QString taskText(Task task);

// "Zeichne eine zur Gerade g parallele Gerade durch den Punkt A" or the same
// with "senkrechte ".
QString lineTaskText(bool parallel);

// The random set-ups, each drawing with randomBelow() in the order given.

struct AngleTask {
    int angleCase;          // 0 ... 4; 2 is a right angle, 3 a straight one
    double firstDirection;  // of the first ray, radians
    double secondDirection; // of the second ray, radians
    QPoint firstRayEnd;
    QPoint secondRayEnd;
};
AngleTask makeAngleTask();

struct LineTask {
    bool parallel;
    QPoint lineFrom;
    QPoint lineTo;
    QPoint pointA; // where "x A" is written, its top left corner
};
LineTask makeLineTask();

// Corner A lies in x 100 ... 299, y 150 ... 349, B in x 400 ... 599,
// y 150 ... 349, C in x 100 ... 599, y 100 ... 149, above the other two.
struct Triangle {
    QPoint a;
    QPoint b;
    QPoint c;
};
Triangle makeTriangle();

// A whole number 0 ... 359 used as a direction in radians, so its values
// spread over all directions.
int makeMirrorDirection();

struct CuboidTask {
    int width;  // 3 ... 8 cm
    int depth;  // 2, 4 or 6 cm
    int height; // 1 ... 5 cm
};
CuboidTask makeCuboidTask();

// A task as the board holds it: its kind and the numbers drawn for it. Only
// the parts its kind uses are drawn; the others keep their zero values.
struct Drawn {
    Task kind = Task::None;
    AngleTask angle{};                  // Angles
    LineTask line{};                    // Lines
    Triangle triangle{};                // the four reflections
    std::array<QPoint, 2> mirrorLine{}; // Axis, FindLine: its ends
    CuboidTask cuboid{};                // Cuboid
};
// Draws a new task of the kind: the angle, the line task or the triangle
// followed by the mirror direction, or the cuboid.
Drawn drawTask(Task kind);

} // namespace boardtasks
