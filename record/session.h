// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/scoremodel.h"
#include "record/scorerows.h"

#include <QString>
#include <QTextDocument>
#include <functional>

class QLabel;

// What the pupil has done in this run, the learner record: the difficulty
// level, the counts of the score table and the error list. Built first and
// handed to every window that shows or changes it (the difficulty dialog, the
// score table, the error list, the drills) and to the report, so that each of
// them depends on the record and the record on none of them.
class Session {
public:
    Session();
    Q_DISABLE_COPY_MOVE(Session)

    // The level every session starts with, until the pupil confirms another.
    static constexpr int StartLevel = 50;

    // The difficulty level, one of 20, 50, 100, 500, 1000; the drills read it
    // whenever they make a task.
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }

    // A task was set: "Gesamt" of the row.
    void countTask(ScoreRow row);

    // A verdict: shows its text in verdictLabel, then counts it in "Richtig"
    // or "Falsch" of the row. A wrong answer in a row that logs wrong answers
    // (ScoreRows) also appends the line errorLine makes, before or after the
    // count as the row says; the line is made only then.
    void judge(QLabel* verdictLabel, ScoreRow row, bool right,
               const std::function<QString()>& errorLine = {});

    // Appends one complete line at the end of the error list, after anything
    // the pupil typed there.
    void appendErrorLine(const QString& line);

    // The counts, as the score table and the report show them.
    const ScoreModel& scores() const { return m_scores; }
    ScoreModel& scores() { return m_scores; }

    // The error list: the drills' lines and whatever the pupil typed between
    // them, as the error list window shows it for editing and the report
    // prints it. Laid out as plain text, one block per line.
    const QTextDocument& errorList() const { return m_errorList; }
    QTextDocument& errorList() { return m_errorList; }

private:
    int m_level = StartLevel;
    ScoreModel m_scores;
    QTextDocument m_errorList;
};
