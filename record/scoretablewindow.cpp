// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/scoretablewindow.h"

#include "record/reportcommands.h"
#include "record/session.h"

ScoreTableWindow::ScoreTableWindow(const Session& session, QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    // The grid takes its size, headings and counts from the model, and each
    // new count as it is made.
    scoreGrid->showModel(&session.scores());
    scoreGrid->setFixedCols(1);
    scoreGrid->setFixedRows(1);
    scoreGrid->setFixedCellsAreHeadings(true);
    int column = 0;
    for (const int width : {148, 64, 64, 64, 64, 73})
        scoreGrid->setColWidth(column++, width);
    scoreGrid->setDefaultRowHeight(20);
    scoreGrid->setEditing(false);
    finishLayout();
    scoreGrid->setFocus();
    (new ReportCommands(this, session))->offerIn(scoreGrid);
}
