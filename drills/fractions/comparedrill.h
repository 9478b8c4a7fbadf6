// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The plain rules of the fraction comparison, apart from its window.
namespace comparedrill {

// Two fractions whose denominators share a factor:
// leftNumerator/(sharedFactor·leftBase) on the left,
// rightNumerator/(sharedFactor·rightBase) on the right.
struct Task {
    int leftNumerator = 0;
    int leftBase = 0;
    int rightNumerator = 0;
    int rightBase = 0;
    int sharedFactor = 0;
};

// Half of a denominator, rounded to the nearest integer with exact halves to
// the even neighbour: 5 gives 2, 7 gives 4, 9 gives 4.
int half(int denominator);

// Draws a pair in the order leftBase, sharedFactor, leftNumerator, rightBase,
// rightNumerator. Each numerator is the half of its denominator or one more,
// so both fractions lie close to one half.
Task draw();

// The sign that holds between the two fractions' values, "<", ">" or "=",
// decided exactly: 2/4 and 3/6 are equal.
QString relation(const Task& task);

// Whether the typed text is, as a whole, the sign that holds. Blanks, a second
// sign or any other text make it wrong.
bool signRight(const QString& typed, const Task& task);

} // namespace comparedrill
