// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The plain rules of the written multiple subtraction on the squared sheet:
// one minuend, two subtrahends, the difference written digit by digit into
// the result row, its last digit in column 5.
namespace multiplesubtraction {

// The column of the units digit of every number on the sheet.
constexpr int UnitsColumn = 5;

struct Task {
    int minuend = 0;
    int firstSubtrahend = 0;
    int secondSubtrahend = 0;
    int difference() const { return minuend - firstSubtrahend - secondSubtrahend; }
};

// Draws a five-digit minuend (9999 for the smallest) and two four-digit
// subtrahends, again and again until the difference is positive.
Task drawTask();

// The "Fehler n. Ziffer " entries for the digits of the difference that the
// result row (its cell texts from column 0) does not hold, counted from the
// right; empty when every digit is in place.
QString digitErrors(const QStringList& resultRow, int difference);

// The number the result row shows: each non-empty cell of the columns 1 to 5
// read as a whole number and counted at its column's place value. A cell that
// is not a whole number raises the conversion error naming its text.
double resultValue(const QStringList& resultRow);

} // namespace multiplesubtraction
