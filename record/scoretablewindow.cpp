// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/scoretablewindow.h"

#include "record/reportcommands.h"
#include "record/session.h"
#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "toolkit/handler.h"

ScoreTableWindow::ScoreTableWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    ausw->setColumnCount(Session::ColumnCount);
    ausw->setRowCount(Session::RowCount);
    ausw->setFixedCols(1);
    ausw->setFixedRows(1);
    ausw->setFixedCellsAreHeadings(true);
    const int widths[Session::ColumnCount] = {148, 64, 64, 64, 64, 73};
    for (int c = 0; c < Session::ColumnCount; ++c)
        ausw->setColWidth(c, widths[c]);
    ausw->setDefaultRowHeight(20);
    ausw->setEditing(false);
    finishLayout();
    ausw->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void ScoreTableWindow::offerReport(const Session& session) {
    (new ReportCommands(this, session))->offerIn(ausw);
}

void ScoreTableWindow::FormCreate() {
    const QStringList& rows = Session::rowHeadings();
    for (int j = 1; j <= rows.size(); ++j)
        ausw->setCellText(0, j, rows[j - 1]);
    const QStringList& columns = Session::columnHeadings();
    for (int i = 1; i <= columns.size(); ++i)
        ausw->setCellText(i, 0, columns[i - 1]);
    for (int i = 1; i <= Session::LastCountedColumn; ++i)
        for (int j = 1; j <= rows.size(); ++j)
            ausw->setCellText(i, j, QStringLiteral("0"));
}

void ScoreTableWindow::Erh(int I, int J) {
    const int count = parseIntStrict(ausw->cellText(I, J));
    ausw->setCellText(I, J, formatInt(static_cast<std::int64_t>(count) + 1));
}
