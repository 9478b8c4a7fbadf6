// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The one path by which a drill reports what the pupil did: tasks set and
// verdicts go to the score table, the line of a wrong answer to the error
// list. Drills name the row and column; only this path turns them into the
// table's cell numbers.
namespace score {

// The rows of the score table, one per drill family, in the table's order.
enum class Family {
    Addieren = 1,
    Subtrahieren = 2,
    GeschicktRechnen = 3,
    Flaechenberechnungen = 4,
    Umrechnungen = 5,
    Kuerzen = 6,
    Erweitern = 7,
};

// The counting columns of the score table.
enum class Column { Gesamt = 1, Richtig = 2, Falsch = 3 };

// Adds 1 to the family's count in the column.
void count(Family family, Column column);

// A task was set: "Gesamt".
void countTask(Family family);

// A verdict: "Richtig" or "Falsch". A wrong answer of a drill that keeps an
// error list adds its line there, after the count.
void countRight(Family family);
void countWrong(Family family);
void countWrong(Family family, const QString& errorLine);

// The verdict every judging window shows.
const QString& verdict(bool right);

} // namespace score
