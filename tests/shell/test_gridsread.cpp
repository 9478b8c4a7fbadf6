// SPDX-License-Identifier: GPL-3.0-or-later
// The score table and the squared sheet as a screen reader reads them: the
// headings the pupil sees name the counts, the sheet's task rows are cells on
// screen where they are painted, and nothing names a header no one sees.

#include "tests/support/app.h"
#include "tests/support/widgets.h"

#include "drills/written/writtensheetwindow.h"
#include "record/scoretablewindow.h"

#include <QAccessible>
#include <QDialog>
#include <QPushButton>
#include <QTest>

// Drives the real windows and reads their grids through Qt's accessibility interfaces, comparing
// names, states and screen rectangles with what is painted. The program is started once, before
// the tests; each test then opens its window from the menu and does its checks in the callback
// while the window is there. A failed check inside a callback returns from the callback only,
// though Qt Test still records the failure. The QVERIFY around openFromMenu makes a command that
// opens no window fail too, instead of passing with nothing checked.
class TestGridsRead : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { support::startProgram(); }

    // Cell (Addieren, Falsch) is announced with both its headings, and every
    // heading is on screen inside the table.
    void scoreTableNamesItsCounts() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionScoreTable, [](QDialog*) {
            QAccessibleInterface* table =
                QAccessible::queryAccessibleInterface(support::windows().scoreTable.scoreGrid);
            QCOMPARE(table->role(), QAccessible::Table);
            QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Gesamtauswertung"));
            QAccessibleTableInterface* counts = table->tableInterface();
            // Both lists are in grid order, because their indices serve as column and row numbers
            // below. The headings are not counted as cells, so cellAt(0, 0) is the count for
            // "Addieren" under "Gesamt".
            const QStringList columns = {"Gesamt", "Richtig", "Falsch", "Zeit", "Zeit/Aufg."};
            const QStringList rows = {
                "Addieren",     "Subtrahieren", "Geschickt R.", "Flächenberechnungen",
                "Umrechnungen", "Kürzen",       "Erweitern"};
            QCOMPARE(counts->columnCount(), int(columns.size()));
            QCOMPARE(counts->rowCount(), int(rows.size()));
            // The rectangles of accessible interfaces are in screen coordinates, so the grid's has
            // to be as well before contains() means anything.
            const QRect grid = support::onScreen(support::windows().scoreTable.scoreGrid);
            for (int c = 0; c < columns.size(); ++c) {
                // The headings are reached through a cell, the way a reader gets from a count to
                // its names. One cell for each column, and below one for each row, is enough to
                // meet every heading.
                const auto headers =
                    counts->cellAt(0, c)->tableCellInterface()->columnHeaderCells();
                QCOMPARE(headers.size(), 1);
                QCOMPARE(headers.first()->text(QAccessible::Name), columns[c]);
                QVERIFY(support::showing(headers.first()));
                QVERIFY(grid.contains(headers.first()->rect()));
            }
            for (int r = 0; r < rows.size(); ++r) {
                const auto headers = counts->cellAt(r, 0)->tableCellInterface()->rowHeaderCells();
                QCOMPARE(headers.size(), 1);
                QCOMPARE(headers.first()->text(QAccessible::Name), rows[r]);
                QVERIFY(support::showing(headers.first()));
                QVERIFY(grid.contains(headers.first()->rect()));
            }
            // cellAt() takes the row first and counts from zero, so this is row 0, "Addieren", and
            // column 2, "Falsch".
            QAccessibleInterface* wrong = counts->cellAt(0, 2);
            QCOMPARE(wrong->text(QAccessible::Name), QString::number(support::score(3, 1)));
            QCOMPARE(
                wrong->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name),
                QStringLiteral("Falsch"));
            QCOMPARE(wrong->tableCellInterface()->rowHeaderCells().first()->text(QAccessible::Name),
                     QStringLiteral("Addieren"));
            QVERIFY(support::showing(wrong));
            QVERIFY(grid.contains(wrong->rect()));
        }));
    }

    // The sheet names no header; its task rows, fixed above the rows the
    // pupil writes in, are on screen inside the sheet in both tasks.
    void sheetShowsItsTaskRows_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        // The number of task rows is also the index of the first row the pupil writes in, since
        // rows count from zero: row 1 for the division, row 3 for the subtraction.
        QTest::addColumn<int>("taskRows");
        QTest::newRow("division") << &Ui::MainWindow::actionDecimalDivision << 1;
        QTest::newRow("subtraction") << &Ui::MainWindow::actionMultipleSubtraction << 3;
        // clang-format on
    }
    void sheetShowsItsTaskRows() {
        QFETCH(support::MenuCommand, command);
        QFETCH(int, taskRows);
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            // The task has to be asked for first, as the fixed rows and their texts checked below
            // are those of this task.
            QVERIFY(support::click(support::windows().writtenSheet.newTaskButton));
            QCOMPARE(support::windows().writtenSheet.sheetGrid->fixedRows(), taskRows);
            QAccessibleInterface* sheet =
                QAccessible::queryAccessibleInterface(support::windows().writtenSheet.sheetGrid);
            QAccessibleTableInterface* cells = sheet->tableInterface();
            // The accessible table must count the fixed rows along with the others; only then does
            // a row number mean the same row here and in the grid.
            QCOMPARE(cells->rowCount(), support::windows().writtenSheet.sheetGrid->rowCount());
            QCOMPARE(cells->columnCount(),
                     support::windows().writtenSheet.sheetGrid->columnCount());
            const QRect grid = support::onScreen(support::windows().writtenSheet.sheetGrid);
            // The viewport holds just the rows the pupil writes in. The fixed task rows lie inside
            // the grid but above the viewport, which is why two rectangles are needed.
            const QRect writing =
                support::onScreen(support::windows().writtenSheet.sheetGrid->viewport());
            for (int c = 0; c < cells->columnCount(); ++c) {
                // The names are checked in two places, the header cells of a cell and the
                // description of the column, as a reader may ask for either.
                QVERIFY(cells->cellAt(0, c)->tableCellInterface()->columnHeaderCells().isEmpty());
                QVERIFY(cells->columnDescription(c).isEmpty());
            }
            QStringList firstRow;
            for (int r = 0; r < taskRows; ++r) {
                QAccessibleInterface* first = cells->cellAt(r, 0);
                QVERIFY(support::showing(first));
                QVERIFY(grid.contains(first->rect()));
                QVERIFY(first->rect().bottom() < writing.top());
                QVERIFY(first->state().readOnly);
            }
            for (int c = 0; c < cells->columnCount(); ++c) {
                QAccessibleInterface* task = cells->cellAt(0, c);
                // A cell of the task row is either on screen and read out, or it has an empty
                // rectangle, so that a reader is never sent to a place where nothing is painted.
                if (support::showing(task))
                    firstRow << task->text(QAccessible::Name);
                else
                    QVERIFY(task->rect().isEmpty());
            }
            QStringList seen;
            // The number of cells on screen is used as a column count, so the comparison holds
            // only if those cells run from column 0 without a gap. Note that cellText() takes the
            // column first, cellAt() the row.
            for (int c = 0; c < firstRow.size(); ++c)
                seen << support::windows().writtenSheet.sheetGrid->cellText(c, 0);
            QCOMPARE(firstRow, seen);
            // Two empty lists, or lists of empty texts, would also compare equal; this makes sure
            // that some of the task was read.
            QVERIFY(!firstRow.join(QString()).isEmpty());
            // The first row the pupil writes in lies right under the task.
            QAccessibleInterface* writable = cells->cellAt(taskRows, 0);
            QVERIFY(support::showing(writable));
            QVERIFY(writable->state().editable);
            QVERIFY(writing.contains(writable->rect()));
            // The test has typed nothing into this cell, yet it must have a name, or a reader
            // would have nothing to announce there.
            QVERIFY(!writable->text(QAccessible::Name).isEmpty());
        }));
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestGridsRead)
#include "test_gridsread.moc"
