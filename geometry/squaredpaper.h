// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLine>
#include <QPoint>
#include <QSize>
#include <Qt>
#include <vector>

// Squared paper as the area drill and the drawing board draw it: black lines
// one pixel wide, one box apart, laid out symmetrically around a centre line
// in each direction. Each window says how large its paper is; the geometry is
// the same everywhere.
namespace squaredpaper {

// Pixels from one line to the next.
constexpr int BoxSize = 30;
// How far inside the paper's edge every line stops.
constexpr int Margin = 20;
// Every line of the paper is drawn in this colour with a solid pen.
constexpr Qt::GlobalColor Ink = Qt::black;

struct Paper {
    // Where the middle vertical line crosses the middle horizontal one.
    QPoint centre;
    // Half the paper's width and height: the vertical lines run from
    // centre.y - halfExtent.height + Margin to centre.y + halfExtent.height -
    // Margin, the horizontal ones likewise across.
    QSize halfExtent;
    // Lines on each side of the middle ones, so 2 halfColumns boxes across
    // and 2 halfRows boxes down.
    int halfColumns = 0;
    int halfRows = 0;
};

// The x of vertical line k, counted from the leftmost (k = 0) to the
// rightmost (k = 2 halfColumns).
constexpr int lineX(const Paper& paper, int k) {
    return paper.centre.x() + BoxSize * (k - paper.halfColumns);
}

// The y of horizontal line m, counted from the top (m = 0) to the bottom
// (m = 2 halfRows).
constexpr int lineY(const Paper& paper, int m) {
    return paper.centre.y() + BoxSize * (m - paper.halfRows);
}

// Every line in drawing order: for each number of boxes from the centre, from
// the most negative to the most positive, the vertical line that far to the
// side and then the horizontal line that far up or down, where the paper has
// them; so the vertical lines come left to right and the horizontal ones top
// to bottom. A line ends where the pen stops: like every line on a canvas,
// its last pixel is not painted.
std::vector<QLine> lines(const Paper& paper);

} // namespace squaredpaper
