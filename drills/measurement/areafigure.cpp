// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/areafigure.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <cmath>

namespace areafigure {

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
    return QRect(QPoint(lineX(box.k), lineY(box.m)), QPoint(lineX(box.k + 1), lineY(box.m + 1)));
}

Staircase drawStaircase() {
    Staircase stairs;
    stairs.s = 1 + randomBelow(10);
    stairs.t = 2 + randomBelow(4);
    const int n = randomBelow(8);
    for (int j = 0; j <= n; ++j)
        stairs.rowLengths.push_back(3 + randomBelow(8));
    return stairs;
}

std::vector<Box> staircaseBoxes(const Staircase& stairs) {
    std::vector<Box> boxes{{stairs.s, stairs.t}};
    for (std::size_t j = 0; j < stairs.rowLengths.size(); ++j)
        for (int i = 1; i <= stairs.rowLengths[j]; ++i)
            boxes.push_back({stairs.s + i, stairs.t + static_cast<int>(j)});
    return boxes;
}

Trapezoid drawTrapezoid() {
    Trapezoid shape;
    shape.a = randomBelow(5);
    shape.b = 1 + randomBelow(5);
    shape.c = randomBelow(10);
    shape.d = 1 + randomBelow(10);
    return shape;
}

QPolygon trapezoidCorners(const Trapezoid& shape) {
    const int top = lineY(shape.a);
    const int bottom = lineY(shape.a + shape.b);
    const int c = shape.c;
    if (shape.d == 1)
        return QPolygon({QPoint(lineX(c), top), QPoint(lineX(c + 1), top),
                         QPoint(lineX(c + 2), bottom), QPoint(lineX(c + 1), bottom)});
    return QPolygon({QPoint(lineX(c), top), QPoint(lineX(c + shape.d), top),
                     QPoint(lineX(c + shape.d - 1), bottom), QPoint(lineX(c + 1), bottom)});
}

int trapezoidBoxes(const Trapezoid& shape) {
    return shape.d == 1 ? shape.b : (shape.d - 1) * shape.b;
}

bool isRightArea(double areaCm2, const QString& typed) {
    return std::abs(areaCm2 - parseRealLenient(typed)) < 0.00001;
}

QString correction(double areaCm2) {
    return QStringLiteral("Richtig: ") + formatReal(areaCm2) + QStringLiteral(" cm²");
}

} // namespace areafigure
