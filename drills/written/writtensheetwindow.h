// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/written/decimaldivision.h"
#include "drills/written/multiplesubtraction.h"
#include "toolkit/modalwindow.h"
#include "ui_writtensheetwindow.h"

// The squared sheet: written decimal division and written multiple
// subtraction. setUpDivision and setUpSubtraction choose the work and write
// the caption that names it. The pupil writes on the sheet one character per
// cell; "Prüfen" may be pressed as often as the pupil likes, each time judging
// what the sheet holds now.
//
// instructionLabel tells the pupil what to write; the division's check puts
// its verdict on the quotient there. verdictLabel holds the other verdict:
// on the comma shift in the division, on the digits of the difference in the
// subtraction.
class WrittenSheetWindow : public ModalWindow, public Ui::WrittenSheetWindow {
    Q_OBJECT
public:
    explicit WrittenSheetWindow(QWidget* parent = nullptr);

    // Set the sheet up for a menu command: the caption that names the work,
    // a sheet of the size it needs, and "&Neu" offered for the first task.
    void setUpDivision();
    void setUpSubtraction();

    void onShowSolution();
    void onCheck();
    void onNewTask();

private:
    // The two kinds of work the sheet is set up for.
    enum class Mode { Division, Subtraction };

    // The caption, a sheet of the size the work needs, and "&Neu" offered.
    void setUpSheet(Mode work);

    void drawRule();
    void clearSheet();
    QStringList rowTexts(int row) const;

    void newDivisionTask();
    void newSubtractionTask();
    void checkDivision();
    void checkSubtraction();

    // Writes the word into the row, one letter per cell, beginning in the
    // column after afterColumn.
    void writeWord(const QString& word, int afterColumn, int row);
    // Writes the digits of the value into the row, the last one in column 5,
    // with a minus sign in column 0 for the subtrahends (rows after the first).
    void writeNumber(int row, int value);

    // The division until a set-up chooses, as the layout's caption says.
    Mode m_mode = Mode::Division;
    // The current tasks of both kinds; they stay while the window lives, so
    // "Lösung" still knows the task after the window was closed and reopened.
    decimaldivision::Task m_division;
    multiplesubtraction::Task m_subtraction;
};
