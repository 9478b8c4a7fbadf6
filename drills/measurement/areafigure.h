// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/squaredpaper.h"

#include <QPolygon>
#include <QRect>
#include <QString>
#include <vector>

// The plain rules of the area drill, apart from its window: the squared
// paper, drawing a staircase or a trapezoid, and judging the typed area.
namespace areafigure {

// The paper: 22 x 14 boxes of 30 pixels; four boxes make 1 cm^2.
constexpr int BoxSize = squaredpaper::BoxSize;
constexpr int Columns = 22;
constexpr int Rows = 14;
constexpr int BoxesPerCm2 = 4;

// The drill's paper around (mx, my) with half extents lx, ly.
constexpr squaredpaper::Paper paperAround(int mx, int my, int lx, int ly) {
    return {QPoint(mx, my), QSize(lx, ly), Columns / 2, Rows / 2};
}

// The paper as the drill draws it on its image of 699 x 491 pixels, around
// half the image's size rounded to even: vertical lines at x = 20 + 30 k
// (k = 0 ... 22), horizontal ones at y = 36 + 30 m (m = 0 ... 14). The
// figures stand on these lines.
constexpr squaredpaper::Paper ImagePaper = paperAround(350, 246, 350, 246);
constexpr int lineX(int k) {
    return squaredpaper::lineX(ImagePaper, k);
}
constexpr int lineY(int m) {
    return squaredpaper::lineY(ImagePaper, m);
}

// Which figure "Neu" draws: a staircase (window "Flächenberechnungen") or a
// trapezoid ("Flächenberechnungen1"). None draws nothing; no command chooses it.
enum class FigureKind { None, Staircase, Trapezoid };
// The caption that names a figure kind; empty for None.
QString captionOf(FigureKind kind);

// A box of the paper: column k, row m.
struct Box {
    int k = 0;
    int m = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// The pixels a box covers on the paper: the closed square between its four
// grid lines, lines included, so that a figure hides its whole outline in
// green instead of leaving the grid black along two of its sides.
QRect boxPixels(Box box);

// A staircase: box (s, t), and row after row of boxes starting under the
// second box of the first row, one length per row.
struct Staircase {
    int s = 1;
    int t = 2;
    std::vector<int> rowLengths;
};

// Draws a staircase: s in 1 ... 10, t in 2 ... 5, then 1 to 8 rows of 3 to
// 10 boxes each (randomBelow draws in this order: s, t, number of rows - 1, one
// length per row).
Staircase drawStaircase();

// Every box of the staircase, the first box first, then row by row.
std::vector<Box> staircaseBoxes(const Staircase& stairs);

// A trapezoid on the grid lines: top line a, height b boxes, left line c,
// top side d boxes; each slanted side moves one box inwards over the height.
struct Trapezoid {
    int a = 0;
    int b = 1;
    int c = 0;
    int d = 2;
};

// Draws a, b, c and d in this order: a in 0 ... 4, b in 1 ... 5, c in
// 0 ... 9, d in 1 ... 10.
Trapezoid drawTrapezoid();

// The corners in image pixels. For d >= 2: top side from line c to line
// c + d, bottom side from line c + d - 1 back to line c + 1 (one point for
// d = 2, which makes a triangle). A top side of one box cannot narrow by two
// boxes; its corners would cross into a bow tie of area 0. For d = 1 the
// figure is the parallelogram that leans one box to the right over the
// height: top side from line c to c + 1, bottom side from c + 2 back to
// c + 1.
QPolygon trapezoidCorners(const Trapezoid& shape);

// The area in boxes, always whole: (d - 1) b for d >= 2, b for the
// parallelogram of d = 1.
int trapezoidBoxes(const Trapezoid& shape);

// Whether the typed text, read with a point (leniently: anything that is no
// such number reads as 0), is the area in cm^2.
bool isRightArea(double areaCm2, const QString& typed);

// "Richtig: 3,25 cm²", the number with the system's decimal separator.
QString correction(double areaCm2);

} // namespace areafigure
