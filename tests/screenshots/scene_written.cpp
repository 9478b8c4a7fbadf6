// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the squared sheet: a division and a multiple subtraction,
// each with a pupil's working, the verdict and the solution panel.

#include "tests/screenshots/scenes.h"
#include "tests/support/app.h"
#include "tests/support/sheettyping.h"

#include "drills/written/writtensheetwindow.h"

#include <QDialog>

namespace {

using sheettyping::typeRow;

// The scripted task has the solution 12,3, as 12,3 * 0,7 = 8,61. Row 0 holds the task, so the
// pupil's working starts in row 1.
screenshots::Scene division("13-dividieren", [](const QString& folder) {
    support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [&](QDialog* dialog) {
        FixedCellGrid* sheet = support::windows().writtenSheet.sheetGrid;
        support::script({122, 0, 7, 0}); // 8,61 : 0,7
        screenshots::click(support::windows().writtenSheet.newTaskButton);
        screenshots::save(dialog, folder, QStringLiteral("13-dividieren-1-aufgabe.png"));
        // Both numbers are multiplied by ten first, giving 86,1 : 7 = 12,3. A comma shares the
        // cell of the digit before it, so 8, 6 and 1 stand in columns 0 to 2.
        typeRow(sheet, 1, 0, {"8", "6,", "1", ":", "7", "=", "1", "2,", "3"});
        typeRow(sheet, 2, 0, {"7"});
        // Each remainder stands under the digit brought down: 8 - 7 = 1 with the 6 gives 16, then
        // 16 - 14 = 2 with the 1 gives 21, which moves one column right, and 21 - 21 leaves 0 in
        // column 2.
        typeRow(sheet, 3, 0, {"1", "6"});
        typeRow(sheet, 4, 0, {"1", "4"});
        typeRow(sheet, 5, 1, {"2", "1"});
        typeRow(sheet, 6, 1, {"2", "1"});
        typeRow(sheet, 7, 2, {"0"});
        screenshots::click(support::windows().writtenSheet.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("13-dividieren-2-geprueft.png"));
        screenshots::click(support::windows().writtenSheet.solutionButton);
        screenshots::save(dialog, folder, QStringLiteral("13-dividieren-3-loesung.png"));
    });
});

screenshots::Scene subtraction("13-subtrahieren", [](const QString& folder) {
    support::openFromMenu(&Ui::MainWindow::actionMultipleSubtraction, [&](QDialog* dialog) {
        FixedCellGrid* sheet = support::windows().writtenSheet.sheetGrid;
        support::script({2346, 2001, 3641}); // 12345 - 5000 - 6640
        screenshots::click(support::windows().writtenSheet.newTaskButton);
        screenshots::save(dialog, folder, QStringLiteral("13-subtrahieren-1-aufgabe.png"));
        // The carries, in the ten-thousands and thousands columns: 0 + 6 hundreds need 13 to reach
        // the 3, and 5 + 6 + 1 thousands need 12 to reach the 2.
        typeRow(sheet, 3, 1, {"1", "1"});
        // The right result is 705; the 3 in the tens makes it wrong.
        typeRow(sheet, 4, 3, {"7", "3", "5"});
        screenshots::click(support::windows().writtenSheet.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("13-subtrahieren-2-falsch.png"));
        // Only the tens cell, column 4, is typed again, which turns 735 into 705 before the second
        // check.
        typeRow(sheet, 4, 4, {"0"});
        screenshots::click(support::windows().writtenSheet.checkButton);
        screenshots::click(support::windows().writtenSheet.solutionButton);
        screenshots::save(dialog, folder, QStringLiteral("13-subtrahieren-3-loesung.png"));
    });
});

} // namespace
