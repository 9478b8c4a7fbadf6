// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/paintsurface.h"

#include <QPoint>

// The on-screen set square of the geometry board: a right-angled isosceles
// triangle with a centimetre and millimetre scale on its long edge, an angle
// scale, a centre line and a block of parallels, drawn in black on a
// transparent 600 x 600 picture, so the board shows through everywhere else.
//
// It never takes the mouse: presses, moves and releases over it belong to the
// board and to the red handle beneath it. The board moves it by its handle and
// turns it by setting its angle and redrawing it.

namespace setsquare {

// The centre of rotation in the set square's own pixels: the midpoint of the
// long edge, the zero of the scale.
inline constexpr QPoint Centre{300, 300};

// The point of the set square turned by the angle in degrees anticlockwise on
// the screen about Centre, rounded to whole pixels with halves to even.
QPoint turned(QPoint point, double degrees);

} // namespace setsquare

class SetSquare : public PaintSurface {
    Q_OBJECT
public:
    // A set square at angle 0 with its top left corner at (25, 25) of the
    // parent, 600 x 600, visible, transparent for the mouse, and drawn.
    explicit SetSquare(QWidget* parent);

    // The angle in degrees, anticlockwise on the screen; the board sets whole
    // numbers from 0 to 360 and then calls redraw.
    double angle = 0.0;

    // Redraws the whole picture for the current angle.
    void redraw();
};
