// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/paintsurface.h"

// The on-screen set square of the geometry board: a right-angled isosceles
// triangle with a centimetre and millimetre scale on its long edge, an angle
// scale, a centre line and a block of parallels, drawn in black on a 600 x 600
// picture whose white is transparent, so the board shows through.
//
// It never takes the mouse: presses, moves and releases over it belong to the
// board and to the red handle beneath it. The board moves it by its handle and
// turns it by setting Dw and calling Geobild.

namespace setsquare {

// The centre of rotation in the set square's own pixels: the midpoint of the
// long edge, the zero of the scale.
inline constexpr int X0 = 300;
inline constexpr int Y0 = 300;

// The point (x, y) of the set square turned by w degrees anticlockwise on the
// screen about (X0, Y0), rounded to whole pixels with halves to even.
int Dx(int x, int y, double w);
int Dy(int x, int y, double w);

} // namespace setsquare

class TGeo : public PaintSurface {
    Q_OBJECT
public:
    explicit TGeo(QWidget* parent = nullptr);

    // The angle in degrees, anticlockwise on the screen; the board sets whole
    // numbers from 0 to 360 and then calls Geobild.
    double Dw = 0.0;

    // A fresh white working bitmap of the control's size, shown transparent.
    void Geoclear();
    // Redraws the whole picture for the current Dw.
    void Geobild();
};

// Sets up a set square that already has its parent: angle 0, top left at
// (25, 25), 600 x 600, visible, transparent for the mouse, then drawn.
void Geoerzeugen(TGeo* Geo);

// Releases the set square's bitmap, then the set square itself, and leaves the
// pointer empty so nothing can reach the destroyed control.
void Geofreigeben(TGeo*& Geo);

// Lets a std::unique_ptr own a set square: it goes the way Geofreigeben takes it.
struct GeoRelease {
    void operator()(TGeo* Geo) const { Geofreigeben(Geo); }
};
