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
    double Er = 0.0; // the quotient, the expected answer
    double Dr = 0.0; // the divisor
    double Z1 = 0.0; // the dividend, Er * Dr
};

// w with one or two decimal places, with equal chance (one draw).
double K(int w);

// Draws quotient and divisor until the divisor is not 0.
Task drawTask();

// The task row: the dividend, ":", the divisor and "=", one character per
// cell from column 0, a decimal comma attached to the digit before it
// (8.61 : 0.7 gives "8," "6" "1" ":" "0," "7" "=").
QStringList taskCells(double z1, double dr);

// How many places the comma moves so that the divisor becomes whole.
int shiftCount(double dr);

// The first column of the row whose cell is exactly "=" (Glzpos) or exactly
// ":" (Dppos); -1 when there is none.
int Glzpos(const QStringList& row);
int Dppos(const QStringList& row);

// What the check writes: the two verdicts and the four texts of the solution
// panel (expected moved task above, the pupil's below).
struct Check {
    QString quotientVerdict;  // Label1
    QString shiftVerdict;     // Label2: on the moved task
    QString expectedDividend; // Label3: "Verschiebung: " and the moved dividend
    QString enteredDividend;  // Label4: "Eingabe: " and the pupil's dividend
    QString expectedDivisor;  // Label5
    QString enteredDivisor;   // Label6
};

// Judges row 1 of the sheet (its cell texts from column 0) against the task.
// The dividend stands before ":", the divisor between ":" and "=", the
// quotient after "=". Without both signs the row is no moved task at all, so
// both verdicts are "falsch"; the stretches are then read as far as the
// signs that are there (a missing "=" ends the row, a missing ":" gives an
// empty divisor).
Check check(const QStringList& row1, const Task& task);

} // namespace decimaldivision
