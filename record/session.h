// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class DifficultyDialog;
class ScoreTableWindow;
class ErrorListWindow;

// The rows of the score table, one per counting drill, in the table's order.
enum class ScoreRow {
    Addition = 1,
    Subtraction = 2,
    CleverAddition = 3,
    Area = 4,
    UnitConversion = 5,
    Reducing = 6,
    Extending = 7,
};

// The counting columns of the score table.
enum class ScoreColumn { Total = 1, Right = 2, Wrong = 3 };

// What the pupil has done in this run, as the drills and the report reach it:
// the level of the difficulty dialog, the counts in the score table's cells
// and the lines of the error list. Built once those three windows exist and
// handed to every window that reads or writes them, so no drill needs the
// program's window globals. Only this class turns rows and columns into the
// table's cell numbers.
class Session {
public:
    // The score table's shape: a heading row and column, the counted columns
    // "Gesamt" to "Falsch", and the two time columns that stay empty.
    static constexpr int ColumnCount = 6;
    static constexpr int RowCount = 8;
    static constexpr int LastCountedColumn = static_cast<int>(ScoreColumn::Wrong);
    // The headings of rows 1 to 7 and of columns 1 to 5.
    static const QStringList& rowHeadings();
    static const QStringList& columnHeadings();

    Session(DifficultyDialog& difficulty, ScoreTableWindow& scores, ErrorListWindow& errors);

    // The difficulty level, read whenever a drill makes a task.
    int level() const;

    // A task was set: "Gesamt" of the row.
    void countTask(ScoreRow row) const;

    // A verdict: shows its text in verdictLabel, then counts it in "Richtig"
    // or "Falsch" of the row. A wrong answer of a drill that keeps an error
    // list also appends the line errorLine makes; the arithmetic drills write
    // it before the count, the fraction and unit drills after it, each as
    // the pupil has always seen it.
    void judge(QLabel* verdictLabel, ScoreRow row, bool right,
               const std::function<QString()>& errorLine = {}) const;

    // The cell texts of the score table and the text of the error list, for
    // the report.
    QString scoreCell(int column, int row) const;
    QString errorListText() const;

private:
    void count(ScoreRow row, ScoreColumn column) const;

    DifficultyDialog& difficulty;
    ScoreTableWindow& scores;
    ErrorListWindow& errors;
};
