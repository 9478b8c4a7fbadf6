// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/modalwindow.h"
#include "ui_scoretablewindow.h"

class Session;

// The score table: tasks set, right and wrong answers per drill family.
class ScoreTableWindow : public ModalWindow, public Ui::ScoreTableWindow {
    Q_OBJECT
public:
    explicit ScoreTableWindow(QWidget* parent = nullptr);

    // Adds 1 to the count in the given column and row of scoreGrid. The cell
    // is read with the strict integer conversion, so a cell without a number
    // raises the conversion error instead of silently restarting at 1.
    void increment(int column, int row);

    // Offers printing and saving the report of the session, once it exists.
    void offerReport(const Session& session);

private:
    // Writes the row and column headings and a 0 into every counted cell.
    void writeHeadingsAndZeros();
};
