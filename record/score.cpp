// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/score.h"

#include "record/unit4.h"
#include "record/unit5.h"
#include "shell/forms.h"

namespace score {

// Passes each drill event to Form4 as cell numbers, column before row, both counted from 1: a task
// in Umrechnungen becomes Erh(1, 5).
void count(Family family, Column column) {
    Form4->Erh(static_cast<int>(column), static_cast<int>(family));
}

void countTask(Family family) {
    count(family, Column::Gesamt);
}

void countRight(Family family) {
    count(family, Column::Richtig);
}

void countWrong(Family family) {
    count(family, Column::Falsch);
}

void countWrong(Family family, const QString& errorLine) {
    countWrong(family);
    Form5->AddLine(errorLine);
}

// Both texts live until the program ends, so callers may keep the reference.
const QString& verdict(bool right) {
    static const QString Right = QStringLiteral("Das Ergebnis ist richtig");
    static const QString Wrong = QStringLiteral("Das Ergebnis ist falsch");
    return right ? Right : Wrong;
}

} // namespace score
