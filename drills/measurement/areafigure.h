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

// The drill's paper around (centreX, centreY) with the half extents
// halfWidth, halfHeight.
constexpr squaredpaper::Paper paperAround(int centreX, int centreY, int halfWidth, int halfHeight) {
    return {QPoint(centreX, centreY), QSize(halfWidth, halfHeight), Columns / 2, Rows / 2};
}

// The paper as the drill draws it on its image of 699 x 491 pixels, around
// half the image's size rounded to even: vertical line n at x = 20 + 30 n
// (n = 0 ... 22), horizontal line n at y = 36 + 30 n (n = 0 ... 14). The
// figures stand on these lines.
constexpr squaredpaper::Paper ImagePaper = paperAround(350, 246, 350, 246);
constexpr int lineX(int verticalLine) {
    return squaredpaper::lineX(ImagePaper, verticalLine);
}
constexpr int lineY(int horizontalLine) {
    return squaredpaper::lineY(ImagePaper, horizontalLine);
}

// Which figure "Neu" draws: a staircase (window "Flächenberechnungen") or a
// trapezoid ("Flächenberechnungen1"). None draws nothing; no command chooses it.
enum class FigureKind { None, Staircase, Trapezoid };
// The caption that names a figure kind; empty for None.
QString captionOf(FigureKind kind);

// A box of the paper, told by the vertical line on its left (column) and the
// horizontal line above it (row).
struct Box {
    int column = 0;
    int row = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// The pixels a box covers on the paper: the closed square between its four
// grid lines, lines included, so that a figure hides its whole outline in
// green instead of leaving the grid black along two of its sides.
QRect boxPixels(Box box);

// A staircase: a first box, the rows of boxes to its right, row after row
// starting under the second box of the first row, one length per row.
struct Staircase {
    Box firstBox{1, 2};
    std::vector<int> rowLengths;
};

// Draws a staircase: the first box in column 1 ... 10 and row 2 ... 5, then 1
// to 8 rows of 3 to 10 boxes each (randomBelow draws in this order: column,
// row, number of rows - 1, one length per row).
Staircase drawStaircase();

// Every box of the staircase, the first box first, then row by row.
std::vector<Box> staircaseBoxes(const Staircase& stairs);

// A trapezoid on the grid lines: its top side on a horizontal line, its
// height and the width of its top side in boxes, its top left corner on a
// vertical line; each slanted side moves one box inwards over the height.
struct Trapezoid {
    int topLine = 0;
    int height = 1;
    int leftLine = 0;
    int topWidth = 2;
};

// Draws in this order: the top line in 0 ... 4, the height in 1 ... 5, the
// left line in 0 ... 9, the top width in 1 ... 10.
Trapezoid drawTrapezoid();

// The corners in image pixels. For a top width w >= 2: top side from the left
// line to the line w boxes right of it, bottom side from w - 1 boxes right of
// the left line back to 1 box right of it (one point for w = 2, which makes a
// triangle). A top side of one box cannot narrow by two boxes; its corners
// would cross into a bow tie of area 0. For w = 1 the figure is the
// parallelogram that leans one box to the right over the height: top side
// from the left line to 1 box right of it, bottom side from 2 boxes right
// back to 1 box right.
QPolygon trapezoidCorners(const Trapezoid& shape);

// The area in boxes, always whole: (w - 1) times the height for a top width
// w >= 2, the height for the parallelogram of w = 1.
int trapezoidBoxes(const Trapezoid& shape);

// Whether the typed text, read with a point (leniently: anything that is no
// such number reads as 0), is the area in cm^2.
bool isRightArea(double areaCm2, const QString& typed);

// "Richtig: 3,25 cm²", the number with the system's decimal separator.
QString correction(double areaCm2);

} // namespace areafigure
