// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/areafigure.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <cmath>

namespace areafigure {

// Draws the figures of the area drill on squared paper, turns them into boxes or pixel corners and
// judges the typed area. Positions stay in grid lines until boxPixels and trapezoidCorners convert
// them through lineX and lineY. Areas are counted in boxes, four to the cm², while judging and
// correction take cm².
QString captionOf(FigureKind kind) {
    switch (kind) {
    case FigureKind::Staircase:
        return QStringLiteral("Flächenberechnungen");
    case FigureKind::Trapezoid:
        return QStringLiteral("Flächenberechnungen1");
    case FigureKind::None:
        break;
    }
    return {};
}

QRect boxPixels(Box box) {
    // QRect counts both corners as inside, so column 1 covers x = 50 to 80, which is 31 pixels,
    // and neighbouring boxes share a line.
    return {QPoint(lineX(box.column), lineY(box.row)),
            QPoint(lineX(box.column + 1), lineY(box.row + 1))};
}

Staircase drawStaircase() {
    Staircase stairs;
    stairs.firstBox.column = 1 + randomBelow(10);
    stairs.firstBox.row = 2 + randomBelow(4);
    const int furtherRows = randomBelow(8);
    // The ranges keep the figure on the paper: the last column is at most 10 + 10 = 20 of 21, the
    // last row at most 5 + 7 = 12 of 13.
    for (int row = 0; row <= furtherRows; ++row)
        stairs.rowLengths.push_back(3 + randomBelow(8));
    return stairs;
}

std::vector<Box> staircaseBoxes(const Staircase& stairs) {
    const Box first = stairs.firstBox;
    // The first box is in no row length, so lengths 3 and 4 make 8 boxes, or 2 cm².
    std::vector<Box> boxes{first};
    for (std::size_t row = 0; row < stairs.rowLengths.size(); ++row)
        for (int step = 1; step <= stairs.rowLengths[row]; ++step)
            boxes.push_back({first.column + step, first.row + static_cast<int>(row)});
    return boxes;
}

Trapezoid drawTrapezoid() {
    Trapezoid shape;
    shape.topLine = randomBelow(5);
    shape.height = 1 + randomBelow(5);
    shape.leftLine = randomBelow(10);
    shape.topWidth = 1 + randomBelow(10);
    return shape;
}

QPolygon trapezoidCorners(const Trapezoid& shape) {
    const int top = lineY(shape.topLine);
    const int bottom = lineY(shape.topLine + shape.height);
    const int left = shape.leftLine;
    const int width = shape.topWidth;
    if (width == 1)
        return QPolygon({QPoint(lineX(left), top), QPoint(lineX(left + 1), top),
                         QPoint(lineX(left + 2), bottom), QPoint(lineX(left + 1), bottom)});
    return QPolygon({QPoint(lineX(left), top), QPoint(lineX(left + width), top),
                     QPoint(lineX(left + width - 1), bottom), QPoint(lineX(left + 1), bottom)});
}

int trapezoidBoxes(const Trapezoid& shape) {
    // The sides measure w and w - 2, on average w - 1: width 5 and height 3 give 4 · 3 = 12 boxes,
    // or 3 cm².
    return shape.topWidth == 1 ? shape.height : (shape.topWidth - 1) * shape.height;
}

bool isRightArea(double areaCm2, const QString& typed) {
    // Drawn areas are multiples of 0.25 cm², so the tolerance absorbs rounding without letting a
    // neighbouring area pass. Unreadable text reads as 0, which matches no drawn figure.
    return std::abs(areaCm2 - parseRealLenient(typed)) < 0.00001;
}

QString correction(double areaCm2) {
    return QStringLiteral("Richtig: ") + formatReal(areaCm2) + QStringLiteral(" cm²");
}

} // namespace areafigure
