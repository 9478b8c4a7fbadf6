// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The plain rules of the written decimal division on the squared sheet, apart
// from its window. Every number the sheet writes or compares is a text with a
// point, whatever the pupil's locale, so that the pupil's cells can be
// compared with it character for character.
namespace decimaldivision {

struct Task {
    double quotient = 0.0; // the expected answer
    double divisor = 0.0;
    double dividend = 0.0; // quotient * divisor
};

// The digits as tenths or as hundredths, with equal chance (one draw):
// 123 gives 12.3 or 1.23.
double tenthsOrHundredths(int digits);

// Draws quotient and divisor until the divisor is not 0.
Task drawTask();

// The task row: the dividend, ":", the divisor and "=", one character per
// cell from column 0, a decimal comma attached to the digit before it
// (8.61 : 0.7 gives "8," "6" "1" ":" "0," "7" "=").
QStringList taskCells(double dividend, double divisor);

// How many places the comma moves so that the divisor becomes whole.
int shiftCount(double divisor);

// The first column of the row whose cell is exactly "=" (equalsColumn) or
// exactly ":" (colonColumn); -1 when there is none.
int equalsColumn(const QStringList& row);
int colonColumn(const QStringList& row);

// What the check writes: the two verdicts and the four texts of the solution
// panel (expected moved task above, the pupil's below).
struct Check {
    QString quotientVerdict;  // on the quotient after "="
    QString shiftVerdict;     // on the moved task before "="
    QString expectedDividend; // "Verschiebung: " and the moved dividend
    QString enteredDividend;  // "Eingabe: " and the pupil's dividend
    QString expectedDivisor;  // the moved divisor, beside expectedDividend
    QString enteredDivisor;   // the pupil's divisor, beside enteredDividend
};

// Judges the answer row, row 1 of the sheet (its cell texts from column 0),
// against the task. The dividend stands before ":", the divisor between ":"
// and "=", the quotient after "=". Without both signs the row is no moved
// task at all, so both verdicts are "falsch"; the stretches are then read as
// far as the signs that are there (a missing "=" ends the row, a missing ":"
// gives an empty divisor).
Check check(const QStringList& answerRow, const Task& task);

} // namespace decimaldivision
