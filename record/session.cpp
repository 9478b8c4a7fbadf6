// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/session.h"

#include "record/difficultydialog.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "runtime/verdict.h"

#include <QLabel>

const QStringList& Session::rowHeadings() {
    static const QStringList headings = {
        QStringLiteral("Addieren"),     QStringLiteral("Subtrahieren"),
        QStringLiteral("Geschickt R."), QStringLiteral("Flächenberechnungen"),
        QStringLiteral("Umrechnungen"), QStringLiteral("Kürzen"),
        QStringLiteral("Erweitern")};
    return headings;
}

const QStringList& Session::columnHeadings() {
    static const QStringList headings = {QStringLiteral("Gesamt"), QStringLiteral("Richtig"),
                                         QStringLiteral("Falsch"), QStringLiteral("Zeit"),
                                         QStringLiteral("Zeit/Aufg.")};
    return headings;
}

Session::Session(DifficultyDialog& difficulty, ScoreTableWindow& scores, ErrorListWindow& errors)
    : difficulty(difficulty), scores(scores), errors(errors) {}

int Session::level() const {
    return difficulty.level;
}

void Session::count(ScoreRow row, ScoreColumn column) const {
    scores.increment(static_cast<int>(column), static_cast<int>(row));
}

void Session::countTask(ScoreRow row) const {
    count(row, ScoreColumn::Total);
}

void Session::judge(QLabel* verdictLabel, ScoreRow row, bool right,
                    const std::function<QString()>& errorLine) const {
    verdictLabel->setText(verdictText(right));
    if (right) {
        count(row, ScoreColumn::Right);
        return;
    }
    if (!errorLine) {
        count(row, ScoreColumn::Wrong);
        return;
    }
    // The arithmetic drills log the wrong answer first; should the count
    // fail, the line is there all the same.
    const bool lineFirst = row == ScoreRow::Addition || row == ScoreRow::Subtraction ||
                           row == ScoreRow::CleverAddition;
    if (lineFirst)
        errors.appendLine(errorLine());
    count(row, ScoreColumn::Wrong);
    if (!lineFirst)
        errors.appendLine(errorLine());
}

QString Session::scoreCell(int column, int row) const {
    return scores.scoreGrid->cellText(column, row);
}

QString Session::errorListText() const {
    return errors.errorListEdit->toPlainText();
}
