// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/unit4.h"

#include "record/reportcommands.h"
#include "runtime/conversion.h"
#include "runtime/handler.h"
#include "runtime/numbertext.h"

// Shows a score grid whose cell texts are themselves the counts. The constructor sizes the grid to
// 6 columns and 8 rows before FormCreate writes headings and zeros into it; Erh later reads a cell
// back, adds one and writes it again.
TForm4::TForm4(QWidget* parent) : TForm(parent) {
    setupUi(this);
    ausw->setColumnCount(6);
    ausw->setRowCount(8);
    ausw->setFixedCols(1);
    ausw->setFixedRows(1);
    ausw->setFixedCellsAreHeadings(true);
    const int widths[] = {148, 64, 64, 64, 64, 73};
    for (int c = 0; c < 6; ++c)
        ausw->setColWidth(c, widths[c]);
    ausw->setDefaultRowHeight(20);
    ausw->setEditing(false);
    finishLayout();
    (new ReportCommands(this))->offerIn(ausw);
    ausw->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void TForm4::FormCreate() {
    const char16_t* rows[] = {
        u"Addieren",     u"Subtrahieren", u"Geschickt R.", u"Flächenberechnungen",
        u"Umrechnungen", u"Kürzen",       u"Erweitern"};
    for (int j = 1; j <= 7; ++j)
        ausw->setCells(0, j, QString::fromUtf16(rows[j - 1]));
    const char* columns[] = {"Gesamt", "Richtig", "Falsch", "Zeit", "Zeit/Aufg."};
    for (int i = 1; i <= 5; ++i)
        ausw->setCells(i, 0, QString::fromLatin1(columns[i - 1]));
    // Columns 4 and 5 get a heading but no starting value.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 7; ++j)
            ausw->setCells(i, j, QStringLiteral("0"));
}

void TForm4::Erh(int I, int J) {
    const int count = StrToIntStrict(ausw->Cells(I, J));
    ausw->setCells(I, J, IntToStr(static_cast<std::int64_t>(count) + 1));
}
