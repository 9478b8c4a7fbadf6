// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/scoretablewindow.h"

#include "record/reportcommands.h"
#include "record/session.h"
#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "toolkit/handler.h"

ScoreTableWindow::ScoreTableWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    scoreGrid->setColumnCount(Session::ColumnCount);
    scoreGrid->setRowCount(Session::RowCount);
    scoreGrid->setFixedCols(1);
    scoreGrid->setFixedRows(1);
    scoreGrid->setFixedCellsAreHeadings(true);
    const int widths[Session::ColumnCount] = {148, 64, 64, 64, 64, 73};
    for (int c = 0; c < Session::ColumnCount; ++c)
        scoreGrid->setColWidth(c, widths[c]);
    scoreGrid->setDefaultRowHeight(20);
    scoreGrid->setEditing(false);
    finishLayout();
    scoreGrid->setFocus();
    runHandler(this, [this] { writeHeadingsAndZeros(); });
}

void ScoreTableWindow::offerReport(const Session& session) {
    (new ReportCommands(this, session))->offerIn(scoreGrid);
}

void ScoreTableWindow::writeHeadingsAndZeros() {
    const QStringList& rows = Session::rowHeadings();
    for (int row = 1; row <= rows.size(); ++row)
        scoreGrid->setCellText(0, row, rows[row - 1]);
    const QStringList& columns = Session::columnHeadings();
    for (int column = 1; column <= columns.size(); ++column)
        scoreGrid->setCellText(column, 0, columns[column - 1]);
    for (int column = 1; column <= Session::LastCountedColumn; ++column)
        for (int row = 1; row <= rows.size(); ++row)
            scoreGrid->setCellText(column, row, QStringLiteral("0"));
}

void ScoreTableWindow::increment(int column, int row) {
    const int count = parseIntStrict(scoreGrid->cellText(column, row));
    scoreGrid->setCellText(column, row, formatInt(static_cast<std::int64_t>(count) + 1));
}
