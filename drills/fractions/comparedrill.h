// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The plain rules of the fraction comparison, apart from its window.
namespace comparedrill {

// Two fractions whose denominators share the factor F1: M1/(F1·N1) on the
// left, M2/(F1·N2) on the right.
struct Task {
    int M1 = 0;
    int N1 = 0;
    int M2 = 0;
    int N2 = 0;
    int F1 = 0;
};

// Half of a denominator, rounded to the nearest integer with exact halves to
// the even neighbour: 5 gives 2, 7 gives 4, 9 gives 4.
int half(int denominator);

// Draws a pair in the order N1, F1, M1, N2, M2. Each numerator is the half of
// its denominator or one more, so both fractions lie close to one half.
Task draw();

// The sign that holds between the two fractions' values, "<", ">" or "=",
// decided exactly: 2/4 and 3/6 are equal.
QString relation(const Task& task);

// Whether the typed text is, as a whole, the sign that holds. Blanks, a second
// sign or any other text make it wrong.
bool signRight(const QString& typed, const Task& task);

} // namespace comparedrill
