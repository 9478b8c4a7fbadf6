// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geodrei.h"

#include "runtime/numbertext.h"
#include "runtime/rounding.h"

#include <QPoint>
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
CosSin cosSinDegrees(double w) {
    double d = std::fmod(w, 360.0);
    if (d < 0)
        d += 360.0;
    if (d >= 360.0)
        d = 0.0;
    if (d == std::floor(d) && static_cast<int>(d) % 30 == 0) {
        const double h = std::sqrt(3.0) / 2;
        static constexpr int steps = 12;
        const CosSin exact[steps] = {{1, 0},     {h, 0.5},  {0.5, h},  {0, 1},
                                     {-0.5, h},  {-h, 0.5}, {-1, 0},   {-h, -0.5},
                                     {-0.5, -h}, {0, -1},   {0.5, -h}, {h, -0.5}};
        return exact[static_cast<int>(d) / 30];
    }
    const double u = d * std::numbers::pi / 180;
    return {std::cos(u), std::sin(u)};
}

// The point's offset from the centre turned anticlockwise on the screen (y
// grows downwards, hence the changes of sign), then rounded half to even.
// This is the polar form r * cos(t + w), r * sin(t + w) of the point, written
// with the angle-sum identities so that a point on an axis stays exact.
QPoint turn(int x, int y, double w) {
    using setsquare::X0;
    using setsquare::Y0;
    const double right = x - X0;
    const double up = Y0 - y;
    const CosSin a = cosSinDegrees(w);
    return {static_cast<int>(roundHalfEven(X0 + right * a.c - up * a.s)),
            static_cast<int>(roundHalfEven(Y0 - (right * a.s + up * a.c)))};
}

} // namespace

int setsquare::Dx(int x, int y, double w) {
    return turn(x, y, w).x();
}

int setsquare::Dy(int x, int y, double w) {
    return turn(x, y, w).y();
}

TGeo::TGeo(QWidget* parent) : PaintSurface(parent) {}

void TGeo::Geoclear() {
    releaseBitmap();
    setTransparentColor(Qt::white);
    canvas().pen.color = Qt::white;
    canvas().pen.style = PaintCanvas::PenStyle::Solid;
    canvas().brush.color = Qt::white;
    canvas().brush.style = PaintCanvas::BrushStyle::Solid;
    canvas().rectangle(0, 0, width(), height());
    canvas().pen.color = Qt::black;
}

void TGeo::Geobild() {
    using setsquare::Dx;
    using setsquare::Dy;
    Geoclear();
    PaintCanvas& canvas = this->canvas();
    canvas.pen.color = Qt::black;
    canvas.font.color = Qt::black;
    canvas.font.size = 12;

    // A line between two points of the set square, turned by Dw plus a
    // further angle (the ticks of the angle scale).
    auto line = [&](int x1, int y1, int x2, int y2, double extra = 0.0) {
        const double w = Dw + extra;
        canvas.line(Dx(x1, y1, w), Dy(x1, y1, w), Dx(x2, y2, w), Dy(x2, y2, w));
    };

    line(20, 300, 580, 300);

    // One centimetre is 30 pixels, one millimetre 3. Only the numbers' anchor
    // turns: the digits stay upright so the pupil can read them at any angle.
    for (int i = -7; i <= 7; ++i) {
        if (i != 0) {
            const int p = i < 0 ? 300 : 303;
            const int ax = 30 * i + p;
            canvas.textOut(Dx(ax, 315, Dw) - 6, Dy(ax, 315, Dw) - 6, formatInt(i));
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

void Geoerzeugen(TGeo* Geo) {
    Geo->Dw = 0.0;
    Geo->setGeometry(25, 25, 600, 600);
    Geo->setVisible(true);
    // Disabled alone would hand the mouse to the window, not to the board and
    // the handle beneath; being transparent for the mouse passes it through.
    Geo->setEnabled(false);
    Geo->setAttribute(Qt::WA_TransparentForMouseEvents);
    Geo->releaseBitmap();
    Geo->Geobild();
}

void Geofreigeben(TGeo*& Geo) {
    if (!Geo)
        return;
    Geo->releaseBitmap();
    delete Geo;
    Geo = nullptr;
}
