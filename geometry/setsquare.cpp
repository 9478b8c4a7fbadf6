// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/setsquare.h"

#include "runtime/numbertext.h"
#include "runtime/rounding.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <numbers>

namespace {

struct CosSin {
    double c;
    double s;
};

// Cosine and sine of an angle in degrees. The angle is first brought into
// 0 ... 360, so a full turn draws exactly the picture it started from; at the
// angles whose sine or cosine is 0, 1/2 or 1 the values are exact, so that a
// point landing exactly halfway between two pixels is recognised as such and
// goes to the even one (the library's sin(30 degrees) is a hair below 1/2).
CosSin cosSinDegrees(double degrees) {
    double reduced = std::fmod(degrees, 360.0);
    if (reduced < 0)
        reduced += 360.0;
    if (reduced >= 360.0)
        reduced = 0.0;
    if (reduced == std::floor(reduced) && static_cast<int>(reduced) % 30 == 0) {
        const double h = std::sqrt(3.0) / 2;
        static constexpr int Steps = 12;
        const std::array<CosSin, Steps> exact = {{{1, 0},
                                                  {h, 0.5},
                                                  {0.5, h},
                                                  {0, 1},
                                                  {-0.5, h},
                                                  {-h, 0.5},
                                                  {-1, 0},
                                                  {-h, -0.5},
                                                  {-0.5, -h},
                                                  {0, -1},
                                                  {0.5, -h},
                                                  {h, -0.5}}};
        return exact[static_cast<int>(reduced) / 30];
    }
    const double radians = reduced * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

// The point's offset from the centre turned anticlockwise on the screen (y
// grows downwards, hence the changes of sign), then rounded half to even.
// This is the polar form r * cos(t + w), r * sin(t + w) of the point, written
// with the angle-sum identities so that a point on an axis stays exact.
QPoint setsquare::turned(QPoint point, double degrees) {
    const double right = point.x() - Centre.x();
    const double up = Centre.y() - point.y();
    const CosSin turn = cosSinDegrees(degrees);
    return {static_cast<int>(roundHalfEven(Centre.x() + right * turn.c - up * turn.s)),
            static_cast<int>(roundHalfEven(Centre.y() - (right * turn.s + up * turn.c)))};
}

SetSquare::SetSquare(QWidget* parent) : PaintSurface(parent) {
    setGeometry(25, 25, 600, 600);
    setVisible(true);
    // Disabled alone would hand the mouse to the window, not to the board and
    // the handle beneath; being transparent for the mouse passes it through.
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    redraw();
}

void SetSquare::redraw() {
    PaintCanvas& canvas = this->canvas();
    // Only the ink is the set square's: wherever it draws nothing, the
    // picture stays transparent and the board and the handle show through.
    canvas.fill(Qt::transparent);
    canvas.pen.color = Qt::black;
    canvas.font.color = Qt::black;
    canvas.font.size = 12;

    // A line between two points of the set square, turned by its angle plus
    // a further angle (the ticks of the angle scale).
    auto line = [&](int x1, int y1, int x2, int y2, double extra = 0.0) {
        const double degrees = angle + extra;
        const QPoint from = setsquare::turned({x1, y1}, degrees);
        const QPoint to = setsquare::turned({x2, y2}, degrees);
        canvas.line(from.x(), from.y(), to.x(), to.y());
    };

    line(20, 300, 580, 300);

    // One centimetre is 30 pixels, one millimetre 3. Only the numbers' anchor
    // turns: the digits stay upright so the pupil can read them at any angle.
    for (int i = -7; i <= 7; ++i) {
        if (i != 0) {
            const int p = i < 0 ? 300 : 303;
            const QPoint anchor = setsquare::turned({30 * i + p, 315}, angle);
            canvas.textOut(anchor.x() - 6, anchor.y() - 6, formatInt(i));
        }
        line(300 + 30 * i, 300, 300 + 30 * i, 310);
        if (i < 7)
            for (int j = 1; j <= 9; ++j)
                line(300 + 30 * i + 3 * j, 300, 300 + 30 * i + 3 * j, 305);
    }

    line(20, 300, 300, 580);
    line(300, 580, 580, 300);

    // The angle scale below the long edge, on the circle of radius 180.
    for (int a = -10; a >= -170; a -= 10)
        line(480, 300, 490, 300, a);
    for (int a = -10; a >= -170; --a)
        line(480, 300, 485, 300, a);

    line(300, 300, 300, 580);

    // Ticks every millimetre from 8 to 50 mm below the long edge, to lay the
    // set square at a given distance from a line.
    for (int k = 8; k <= 50; ++k) {
        line(205, 300 + 3 * k, 215, 300 + 3 * k);
        line(385, 300 + 3 * k, 395, 300 + 3 * k);
    }

    for (int k = 2; k <= 10; ++k)
        line(220, 300 + 15 * k, 380, 300 + 15 * k);
}
