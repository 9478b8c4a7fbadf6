// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>

// The plain rules of clever addition, apart from its window: five whole
// numbers, four of which form two pairs whose sums are multiples of twenty.
namespace cleveraddition {

using Numbers = std::array<std::int32_t, 5>;

// Draws the five numbers for a level of 20, 50, 100, 500 or 1000. Numbers 0
// and 1 lie symmetrically around a centre (a multiple of ten between 10 and
// level - 10) at a distance of 1 ... 4; numbers 2 and 3 likewise around a
// second centre; number 4 lies in 1 ... level - 1. No number is 0.
Numbers drawNumbers(std::int32_t level);

// Deals one of the numbers still waiting in numbers (those that are not 0),
// chosen at random, and marks it as dealt by setting it to 0. Dealing five
// times hands out every number exactly once in a random order. Returns 0 only
// when nothing is left to deal.
std::int32_t takeUndealt(Numbers& numbers);

// The sum of the five numbers on the tiles.
std::int32_t sum(const Numbers& values);

// The pupil's final sum: an integer, possibly after leading blanks; any other
// text, the empty one included, reads as 0.
std::int32_t readSum(const QString& text);

// The error-list line: the tile values joined by " + ", the typed text as
// typed and the right sum.
QString errorLine(const Numbers& values, const QString& typed, std::int32_t expected);

// Where a tile stands, as a pupil who cannot see the window is told it.
enum class Place {
    StartRow,
    FirstBracketLeft,
    FirstBracketRight,
    SecondBracketLeft,
    SecondBracketRight,
    AfterBrackets,
    Free,
    OutsideWindow
};

// The places of the window in its own pixels: the row the tiles start in, the
// five gaps of ( _ + _ ) + ( _ + _ ) + _ from left to right, and the window.
struct Pattern {
    QRect startRow;
    std::array<QRect, 5> gaps;
    QRect window;
};

// The place of a tile: the gap or row its centre lies in.
Place placeOf(const QRect& tile, const Pattern& pattern);

// The tile's accessible name: its number and its place, for instance
// "Zahl 37, in der ersten Klammer links".
QString tileName(std::int32_t value, Place place);

// How far a tile at tile moves by a keyboard step of by: the whole step, but
// never out of the window, nor further out than a tile the mouse left there.
QPoint keyStep(const QRect& tile, QPoint by, const QRect& window);

} // namespace cleveraddition
