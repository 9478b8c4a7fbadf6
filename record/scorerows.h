// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <array>
#include <cstddef>

// The rows of the score table, one per counting drill, in the table's order.
// A row's number is its place in ScoreRows below.
enum class ScoreRow {
    Addition,
    Subtraction,
    CleverAddition,
    Area,
    UnitConversion,
    Reducing,
    Extending,
};

// What becomes of a wrong answer of a row's drill in the error list.
enum class WrongAnswerLog {
    // The drill keeps no error list.
    NotLogged,
    // The line is written first, then "Falsch" is counted: the arithmetic
    // drills have always logged that way.
    LineBeforeCount,
    // "Falsch" is counted first, then the line is written: the fraction and
    // unit drills.
    LineAfterCount,
};

struct ScoreRowEntry {
    ScoreRow row;
    // The row's heading in the score table and the report.
    QStringView heading;
    WrongAnswerLog wrongAnswers;

    constexpr bool logsWrongAnswers() const { return wrongAnswers != WrongAnswerLog::NotLogged; }
};

// Every row of the score table, in its order: whatever lists rows (the
// table's headings, the report, which drills log) reads them here.
inline constexpr std::array<ScoreRowEntry, 7> ScoreRows{{
    {ScoreRow::Addition, u"Addieren", WrongAnswerLog::LineBeforeCount},
    {ScoreRow::Subtraction, u"Subtrahieren", WrongAnswerLog::LineBeforeCount},
    {ScoreRow::CleverAddition, u"Geschickt R.", WrongAnswerLog::LineBeforeCount},
    {ScoreRow::Area, u"Flächenberechnungen", WrongAnswerLog::NotLogged},
    {ScoreRow::UnitConversion, u"Umrechnungen", WrongAnswerLog::LineAfterCount},
    {ScoreRow::Reducing, u"Kürzen", WrongAnswerLog::LineAfterCount},
    {ScoreRow::Extending, u"Erweitern", WrongAnswerLog::LineAfterCount},
}};

constexpr std::size_t scoreRowIndex(ScoreRow row) {
    return static_cast<std::size_t>(row);
}

constexpr const ScoreRowEntry& scoreRowEntry(ScoreRow row) {
    return ScoreRows[scoreRowIndex(row)];
}

// A row looked up by its enumerator is the row of that name.
static_assert(
    [] {
        for (std::size_t i = 0; i < ScoreRows.size(); ++i)
            if (scoreRowIndex(ScoreRows[i].row) != i)
                return false;
        return true;
    }(),
    "ScoreRows lists the rows in the order of ScoreRow");
