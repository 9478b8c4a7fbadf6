// SPDX-License-Identifier: GPL-3.0-or-later
// The squared sheet through the menu and its buttons, written on cell by cell
// as a pupil writes: the decimal division and the multiple subtraction.

#include "tests/support/app.h"
#include "tests/support/sheettyping.h"

#include "drills/written/writtensheetwindow.h"

#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using sheettyping::typeIntoCell;
using sheettyping::typeRow;

namespace {

// The checks compare whole label texts, so each verdict is spelled out once here. Both kinds of
// task use this pair: a division shows it for the quotient, a subtraction for the difference.
const QString Right = QStringLiteral("Das Ergebnis ist richtig");
const QString Wrong = QStringLiteral("Das Ergebnis ist falsch");
// The division passes a second judgement, shown apart from the quotient: whether both numbers were
// moved so that the divisor became whole. 8,61 : 0,7 has to be rewritten as 86,1 : 7.
const QString ShiftRight = QStringLiteral("Die Kommaverschiebung ist richtig");
const QString ShiftWrong = QStringLiteral("Die Kommaverschiebung ist falsch");
// A division check replaces this hint with the quotient's verdict in the same label, while a
// subtraction check leaves its hint standing and writes its verdict elsewhere.
const QString DivisionHint =
    QStringLiteral("Schreibe mit Kommaverschiebung in die zweite Zeile und rechne darunter.");
const QString SubtractionHint = QStringLiteral(
    "Addiere die Subtrahendenziffern im Kopf zusammen und subtrahiere dann schriftlich.");

// Draws of the tasks used below (see the task rows they give).
const std::vector<int> Task8_61by0_7 = {122, 0, 7, 0}; // 12.3 * 0.7
// The draws are offsets: 2346 + 9999 = 12345 for the minuend, 2001 + 2999 = 5000 and 3641 + 2999 =
// 6640 for the subtrahends. The difference is 12345 - 5000 - 6640 = 705, the number the
// subtraction checks below expect.
const std::vector<int> Task705 = {2346, 2001, 3641};   // 12345 - 5000 - 6640

// Both kinds of task are written on this one grid, so its size and its contents carry over from
// one test to the next.
FixedCellGrid* sheet() {
    return support::windows().writtenSheet.sheetGrid;
}

// The texts of a row of the sheet, from column first up to column last.
QStringList cells(int row, int first, int last) {
    // cellText takes the column before the row, the reverse of the model's index(row, column). The
    // list keeps empty cells as empty strings, so the position in it still tells the column.
    QStringList texts;
    for (int c = first; c <= last; ++c)
        texts << sheet()->cellText(c, row);
    return texts;
}

// The cells of a row from column 0, the trailing empty ones left out.
QStringList written(int row) {
    // Gaps between written cells stay in the list, so a text in the wrong column still fails a
    // comparison. Cutting the tail lets an expected row end at its last written cell, and makes an
    // untouched row an empty list.
    QStringList texts = cells(row, 0, sheet()->columnCount() - 1);
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

bool rowEmpty(int row) {
    return written(row).isEmpty();
}

// The draws must be laid down before the click, since the click is what consumes them. A failed
// QVERIFY leaves only this helper: the test is marked as failed, but the caller goes on with
// whatever the sheet then holds.
void newTask(const std::vector<int>& draws) {
    support::script(draws);
    QVERIFY(support::click(support::windows().writtenSheet.newTaskButton));
}

} // namespace

// The tests share one running program and thus one sheet window, whose cells, labels and buttons
// outlive each test. Qt Test runs the slots in the order they are declared and feeds each slot
// from the function of the same name ending in _data, once per row. Most tests open the window
// from the menu and work in a callback while it is open, and they start a task of their own before
// they judge anything the pupil writes.
class TestSheet : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, not before each one, which is why leftovers on the sheet
    // are the normal case from the second test on.
    void initTestCase() { support::startProgram(); }

    // Must run first: the sheet as start-up leaves it.
    void divisionOpensEmpty() {
        // The checks run inside the callback because the buttons can only be visible while the
        // dialog is open. A failing QVERIFY or QCOMPARE in a callback leaves the callback alone,
        // not the test function around it.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [](QDialog* dialog) {
            QCOMPARE(dialog, static_cast<QDialog*>(&support::windows().writtenSheet));
            QCOMPARE(support::windows().writtenSheet.windowTitle(),
                     QStringLiteral("Division mit Dezimalzahlen"));
            QCOMPARE(sheet()->columnCount(), 20);
            QCOMPARE(sheet()->rowCount(), 15);
            QCOMPARE(sheet()->fixedRows(), 1);
            QCOMPARE(sheet()->fixedCols(), 0);
            QCOMPARE(sheet()->columnWidth(7), 20);
            // No task has been started yet, so even row 0, which later holds the printed task, has
            // to be empty.
            for (int r = 0; r < 15; ++r)
                QVERIFY(rowEmpty(r));
            // Without a task there is nothing to judge, so the check button is hidden and the
            // button for a new task takes the pupil further.
            QVERIFY(support::windows().writtenSheet.newTaskButton->isVisible());
            QVERIFY(!support::windows().writtenSheet.checkButton->isVisible());
            QVERIFY(support::windows().writtenSheet.solutionButton->isVisible());
            QVERIFY(support::windows().writtenSheet.closeButton->isVisible());
            QVERIFY(!support::windows().writtenSheet.solutionPanel->isVisible());
            QVERIFY(support::windows().writtenSheet.instructionLabel->text().isEmpty());
            QVERIFY(support::windows().writtenSheet.verdictLabel->text().isEmpty());
        }));
    }

    void divisionTaskRow_data() {
        // clang-format off
        QTest::addColumn<std::vector<int>>("draws");
        // A comma shares the cell of the digit before it, so 8,61 fills the three cells "8,", "6"
        // and "1", while the colon and the equals sign have cells of their own.
        QTest::addColumn<QStringList>("taskRow");
        QTest::newRow("8,61 : 0,7")
            << Task8_61by0_7 << QStringList{"8,", "6", "1", ":", "0,", "7", "="};
        // 41 gives the quotient 4.2 and 20 the divisor 2.0, so the dividend is 8.4. The divisor is
        // printed as 2, without a decimal place that is zero.
        QTest::newRow("whole divisor")
            << std::vector<int>{41, 0, 20, 0} << QStringList{"8,", "4", ":", "2", "="};
        // The second and fourth draws are 1 here and stand for two decimals: 26 gives 0.27 and 13
        // gives 0.13. Their product 0.0351 needs the zeros after the comma printed as digits in
        // cells of their own.
        QTest::newRow("dividend below 1")
            << std::vector<int>{26, 1, 13, 1}
            << QStringList{"0,", "0", "3", "5", "1", ":", "0,", "1", "3", "="};
        // The third draw gives the divisor 0, which cannot be divided by. All four numbers are
        // drawn afresh, not just the divisor, so the task comes from 41, 0, 20, 0 and is 8,4 : 2.
        QTest::newRow("divisor 0 drawn again") << std::vector<int>{122, 0, 0, 1, 41, 0, 20, 0}
                                               << QStringList{"8,", "4", ":", "2", "="};
        // clang-format on
    }
    // "Neu" writes the task into row 0, which the pupil cannot overwrite, and
    // clears everything the pupil wrote before.
    void divisionTaskRow() {
        QFETCH(std::vector<int>, draws);
        QFETCH(QStringList, taskRow);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [&](QDialog*) {
            // A first task with writing in two distant cells gives the second task something to
            // clear. Without it the empty rows below would prove nothing.
            newTask(Task8_61by0_7);
            typeIntoCell(sheet(), 3, 1, QStringLiteral("9"));
            typeIntoCell(sheet(), 12, 6, QStringLiteral("42"));
            // Starting a task hides the button for a new one, and a check brings it back. This
            // click is therefore needed between the two tasks.
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            newTask(draws);
            // Columns past the new task are covered as well: a shorter task such as 8,4 : 2 must
            // leave nothing behind of the longer 8,61 : 0,7.
            QCOMPARE(written(0), taskRow);
            for (int r = 1; r < 15; ++r)
                QVERIFY2(rowEmpty(r), qPrintable(QStringLiteral("row %1").arg(r)));
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), DivisionHint);
            QVERIFY(support::windows().writtenSheet.verdictLabel->text().isEmpty());
            QVERIFY(!support::windows().writtenSheet.newTaskButton->isVisible());
            QVERIFY(support::windows().writtenSheet.checkButton->isVisible());
            // The same column is tried in row 0 and then in row 1. The second attempt shows that
            // typing works at all, so the unchanged task row is due to its being fixed.
            typeIntoCell(sheet(), 1, 0, QStringLiteral("7"));
            QCOMPARE(written(0), taskRow);
            typeIntoCell(sheet(), 1, 1, QStringLiteral("7"));
            QCOMPARE(sheet()->cellText(1, 1), QStringLiteral("7"));
        }));
    }

    // The task row is the sheet's fixed row: it stays in view while the pupil
    // writes down to the last row, and the keys stop at the row below it.
    void taskRowStaysInView() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [](QDialog*) {
            newTask(Task8_61by0_7);
            // grab() counts from the widget's outer corner, so the frame has to be added. The
            // strip is 7 cells of 20 pixels, exactly the cells of 8,61 : 0,7 =.
            const int frame = sheet()->frameWidth();
            const QRect taskCells(frame, frame, 7 * 20, 20);
            const QImage before = sheet()->grab(taskCells).toImage();
            // Each dark pixel adds 1 to the sum. Without this count two blank pictures would
            // compare as equal further down, and the test would pass with no task on show.
            int ink = 0;
            for (int y = 0; y < before.height(); ++y)
                for (int x = 0; x < before.width(); ++x)
                    ink += before.pixelColor(x, y).lightness() < 80;
            QVERIFY2(ink > 20, "the task is not on show");

            // Row 14 is the last of the 15 rows and lies outside the visible part at first, so
            // writing there forces the sheet to scroll.
            typeIntoCell(sheet(), 4, 14, QStringLiteral("5"));
            QCOMPARE(sheet()->cellText(4, 14), QStringLiteral("5"));
            QVERIFY2(sheet()->verticalScrollBar()->value() >= 100,
                     qPrintable(QString::number(sheet()->verticalScrollBar()->value())));
            QCOMPARE(sheet()->grab(taskCells).toImage(), before);
            // cellRect must give the cell the same size as the view does, and the cell has to lie
            // below the fixed row. The comparison allows equality because bottom() of a QRect is
            // the last pixel inside it, not the first one beneath.
            const QRect last = sheet()->cellRect(4, 14);
            QCOMPARE(last.size(), sheet()->visualRect(sheet()->model()->index(14, 4)).size());
            QVERIFY(last.top() >= taskCells.bottom());

            // From row 14 to row 1 takes 13 steps. The three surplus presses would carry the
            // cursor into the task row if it were not held back.
            for (int i = 0; i < 16; ++i)
                QTest::keyClick(sheet(), Qt::Key_Up);
            QCOMPARE(sheet()->currentIndex(), sheet()->model()->index(1, 4));
            // Ctrl+Home would normally go to the very first cell. Here it has to end in row 1 and
            // still scroll the sheet back to the top.
            QTest::keyClick(sheet(), Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(sheet()->currentIndex().row(), 1);
            QCOMPARE(sheet()->verticalScrollBar()->value(), 0);
            QCOMPARE(sheet()->grab(taskCells).toImage(), before);
            QCOMPARE(written(0), (QStringList{"8,", "6", "1", ":", "0,", "7", "="}));

            // The wheel turned over the task row scrolls the sheet beneath it.
            const QPoint over = taskCells.center();
            // The event has to go to the widget that really lies under that point, and the
            // position is converted into that widget's own coordinates. A delta of -120 is one
            // notch of the wheel downwards.
            QWidget* under = sheet()->childAt(over);
            QVERIFY(under);
            QWheelEvent wheel(under->mapFrom(sheet(), over), sheet()->mapToGlobal(over), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            // sendEvent delivers the event before it returns, so the scroll bar can be read at
            // once without waiting.
            QApplication::sendEvent(under, &wheel);
            QVERIFY(sheet()->verticalScrollBar()->value() > 0);
            QCOMPARE(sheet()->grab(taskCells).toImage(), before);
        }));
    }

    void divisionCheck_data() {
        // clang-format off
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QStringList>("answerRow");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QStringList>("panel"); // expected dividend, divisor; entered ones
        // The panel writes numbers with a point even where the pupil wrote a comma, and joins the
        // cells before the colon: "8", "6,", "1" reads as 86.1. The divisor is what stands between
        // the colon and the equals sign.
        const QStringList examplePanel = {"Verschiebung: 86.1:", "7",
                                          "Eingabe:          86.1:", "7"};
        QTest::newRow("quotient in one cell with comma")
            << Task8_61by0_7 << QStringList{"8", "6,", "1", ":", "7", "=", "12,3"} << Right
            << ShiftRight << examplePanel;
        QTest::newRow("quotient in one cell with point")
            << Task8_61by0_7 << QStringList{"8", "6,", "1", ":", "7", "=", "12.3"} << Right
            << ShiftRight << examplePanel;
        // The cells after the equals sign are joined before they are judged, so "1", "2,", "3"
        // counts just like "12,3" in one cell.
        QTest::newRow("quotient digit by digit")
            << Task8_61by0_7 << QStringList{"8", "6,", "1", ":", "7", "=", "1", "2,", "3"} << Right
            << ShiftRight << examplePanel;
        // The quotient is compared as text once the comma has become a point. 12.30 has the same
        // value as 12.3 but is still wrong, and so is a blank at the end.
        QTest::newRow("quotient with trailing zero")
            << Task8_61by0_7 << QStringList{"8", "6,", "1", ":", "7", "=", "12,30"} << Wrong
            << ShiftRight << examplePanel;
        QTest::newRow("quotient with trailing blank")
            << Task8_61by0_7 << QStringList{"8", "6,", "1", ":", "7", "=", "12.3 "} << Wrong
            << ShiftRight << examplePanel;
        // The two judgements do not depend on each other. Copying the task unmoved spoils the
        // shift, while the quotient 12,3 still counts as right.
        QTest::newRow("right quotient, task not moved")
            << Task8_61by0_7 << QStringList{"8,", "6", "1", ":", "0,", "7", "=", "12,3"} << Right
            << ShiftWrong
            << QStringList{"Verschiebung: 86.1:", "7", "Eingabe:          8.61:", "0.7"};
        // The divisor 2 is already whole, so the right shift is none at all and the task copied as
        // it stands is accepted.
        QTest::newRow("whole divisor: shift 0")
            << std::vector<int>{41, 0, 20, 0} << QStringList{"8,", "4", ":", "2", "=", "4,", "2"}
            << Right << ShiftRight
            << QStringList{"Verschiebung: 8.4:", "2", "Eingabe:          8.4:", "2"};
        // The task is 3.4 * 0.25 = 0.85, so 0,85 : 0,25. Two places have to be moved, which gives
        // 85 : 25; the next row moves only one and arrives at 8,5 : 2,5, with the same quotient
        // but a divisor that is not whole.
        QTest::newRow("two-decimal divisor: shift 2")
            << std::vector<int>{33, 0, 25, 1}
            << QStringList{"8", "5", ":", "2", "5", "=", "3,", "4"} << Right << ShiftRight
            << QStringList{"Verschiebung: 85:", "25", "Eingabe:          85:", "25"};
        QTest::newRow("two-decimal divisor moved once")
            << std::vector<int>{33, 0, 25, 1} << QStringList{"8,", "5", ":", "2,", "5", "=", "3,4"}
            << Right << ShiftWrong
            << QStringList{"Verschiebung: 85:", "25", "Eingabe:          8.5:", "2.5"};
        QTest::newRow("dividend below 1")
            << std::vector<int>{26, 1, 13, 1}
            << QStringList{"3,", "5", "1", ":", "1", "3", "=", "0,", "2", "7"} << Right
            << ShiftRight
            << QStringList{"Verschiebung: 3.51:", "13", "Eingabe:          3.51:", "13"};
        // An empty row is judged like any other: both verdicts are negative, and the panel shows
        // just the colon with no numbers around it.
        QTest::newRow("nothing written")
            << Task8_61by0_7 << QStringList{} << Wrong << ShiftWrong
            << QStringList{"Verschiebung: 86.1:", "7", "Eingabe:          :", ""};
        // The equals sign counts only in a cell of its own. In "7=" it is taken as part of the
        // divisor, which then runs on to the end of the row as 7=12.3, and no quotient is left.
        QTest::newRow("equals sign shares a cell")
            << Task8_61by0_7 << QStringList{"8", "6,", "1", ":", "7=", "12,3"} << Wrong
            << ShiftWrong
            << QStringList{"Verschiebung: 86.1:", "7", "Eingabe:          86.1:", "7=12.3"};
        // With no colon everything up to the equals sign falls to the dividend, 86.17, and the
        // divisor stays empty. The quotient is wrong too, although 12,3 stands in its usual place.
        QTest::newRow("no colon") << Task8_61by0_7 << QStringList{"8", "6,", "1", "7", "=", "12,3"}
                                  << Wrong << ShiftWrong
                                  << QStringList{"Verschiebung: 86.1:", "7",
                                                 "Eingabe:          86.17:", ""};
        // clang-format on
    }
    void divisionCheck() {
        QFETCH(std::vector<int>, draws);
        QFETCH(QStringList, answerRow);
        QFETCH(QString, quotient);
        QFETCH(QString, shift);
        QFETCH(QStringList, panel);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [&](QDialog*) {
            newTask(draws);
            // typeRow takes the row first and then the first column, whereas typeIntoCell takes
            // the column first.
            typeRow(sheet(), 1, 0, answerRow);
            // the pupil's working below row 1 plays no part
            typeRow(sheet(), 2, 0, {"8", "4"});
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            // A check only reads: what the pupil wrote must stand unchanged afterwards, commas
            // included.
            QCOMPARE(written(1), answerRow);
            // For a division the label that held the hint now carries the quotient's verdict, and
            // the verdict label carries the one on the shift.
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), quotient);
            QCOMPARE(support::windows().writtenSheet.verdictLabel->text(), shift);
            // The labels are filled by the check although their panel is still hidden. Only the
            // solution button brings the panel into view.
            QCOMPARE((QStringList{support::windows().writtenSheet.expectedDividendLabel->text(),
                                  support::windows().writtenSheet.expectedDivisorLabel->text(),
                                  support::windows().writtenSheet.enteredDividendLabel->text(),
                                  support::windows().writtenSheet.enteredDivisorLabel->text()}),
                     panel);
            QVERIFY(!support::windows().writtenSheet.solutionPanel->isVisible());
            QVERIFY(support::windows().writtenSheet.newTaskButton->isVisible());
            QVERIFY(support::windows().writtenSheet.checkButton->isVisible());
        }));
    }

    // "Prüfen" stays and judges the sheet as it is now, as often as pressed;
    // "Lösung" shows the quotient and, once shown, the panel follows later checks.
    void checkAgainAndSolution() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [](QDialog*) {
            // A different task is checked first, so that the panel's old texts for 8.4 : 2 can be
            // told apart from those for 86.1 : 7.
            newTask({41, 0, 20, 0});
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            const QStringList lastCheck = {
                support::windows().writtenSheet.expectedDividendLabel->text(),
                support::windows().writtenSheet.enteredDividendLabel->text(),
                support::windows().writtenSheet.expectedDivisorLabel->text(),
                support::windows().writtenSheet.enteredDivisorLabel->text()};
            newTask(Task8_61by0_7);
            QVERIFY(support::click(support::windows().writtenSheet.solutionButton));
            QVERIFY(support::windows().writtenSheet.solutionPanel->isVisible());
            QCOMPARE(support::windows().writtenSheet.solutionLabel->text(),
                     QStringLiteral("Lösung: 12.3"));
            // before any check of this task the panel shows what the last check left
            QCOMPARE((QStringList{support::windows().writtenSheet.expectedDividendLabel->text(),
                                  support::windows().writtenSheet.enteredDividendLabel->text(),
                                  support::windows().writtenSheet.expectedDivisorLabel->text(),
                                  support::windows().writtenSheet.enteredDivisorLabel->text()}),
                     lastCheck);
            // The first attempt has the shift right and the quotient wrong. Each later step
            // changes one cell and checks again with no new task in between.
            typeRow(sheet(), 1, 0, {"8", "6,", "1", ":", "7", "=", "12,30"});
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), Wrong);
            QCOMPARE(support::windows().writtenSheet.expectedDividendLabel->text(),
                     QStringLiteral("Verschiebung: 86.1:"));
            QCOMPARE(support::windows().writtenSheet.enteredDividendLabel->text(),
                     QStringLiteral("Eingabe:          86.1:"));
            typeIntoCell(sheet(), 6, 1, QStringLiteral("12,3"));
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), Right);
            QCOMPARE(support::windows().writtenSheet.verdictLabel->text(), ShiftRight);
            // Column 4 holds the divisor, so the row now reads 86,1 : 0,7. The shift verdict turns
            // from right to wrong, which shows that nothing is remembered from the check before.
            typeIntoCell(sheet(), 4, 1, QStringLiteral("0,7"));
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            QCOMPARE(support::windows().writtenSheet.verdictLabel->text(), ShiftWrong);
            QVERIFY(support::windows().writtenSheet.solutionPanel->isVisible());
            QCOMPARE(support::windows().writtenSheet.enteredDivisorLabel->text(),
                     QStringLiteral("0.7"));
            QCOMPARE(support::windows().writtenSheet.solutionLabel->text(),
                     QStringLiteral("Lösung: 12.3"));
            // A new task has to hide the panel again, or the next solution would be on show before
            // the pupil has begun.
            newTask(Task8_61by0_7);
            QVERIFY(!support::windows().writtenSheet.solutionPanel->isVisible());
        }));
    }

    // A pupil who presses Alt+P, Alt+N or Alt+E while still typing in a cell:
    // the typed text counts, it does not come back on the next task's sheet,
    // and it is still there when the sheet is opened again.
    void acceleratorWhileTyping() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [](QDialog* dialog) {
            // Keyboard shortcuts are delivered only in the active window, so the test waits for
            // activation before it presses one.
            QApplication::setActiveWindow(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            newTask(Task8_61by0_7);
            typeRow(sheet(), 1, 0, {"8", "6,", "1", ":", "7", "="});
            // The model's index takes row and then column, so this is the same cell that
            // cellText(6, 1) reads below.
            const QModelIndex quotient = sheet()->model()->index(1, 6);
            QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              sheet()->visualRect(quotient).center());
            // The keys go straight to the open editor, and Alt+P is pressed there as well. At that
            // moment 12,3 is still in the editor and has not been entered by leaving the cell.
            QWidget* editor = sheet()->indexWidget(quotient);
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral("12,3"));
            QTest::keyClick(editor, Qt::Key_P, Qt::AltModifier);
            // The shortcut may take effect only after events have been processed, so the check is
            // retried for a while instead of being made once.
            QTRY_COMPARE(support::windows().writtenSheet.instructionLabel->text(), Right);
            QCOMPARE(sheet()->cellText(6, 1), QStringLiteral("12,3"));

            QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              sheet()->visualRect(sheet()->model()->index(2, 3)).center());
            editor = sheet()->indexWidget(sheet()->model()->index(2, 3));
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral("9"));
            QTest::keyClick(editor, Qt::Key_N, Qt::AltModifier);
            // The vanishing button is the sign that the new task has begun. It was visible for
            // Alt+N only because the check before had brought it back.
            QTRY_VERIFY(!support::windows().writtenSheet.newTaskButton->isVisible());
            // Writing in another cell first gives an editor left over from row 2 the occasion to
            // hand in its 9. Only then does the empty row show that the old text is really gone.
            typeIntoCell(sheet(), 0, 5, QStringLiteral("1"));
            QVERIFY(rowEmpty(2));

            QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, Qt::NoModifier,
                              sheet()->visualRect(sheet()->model()->index(1, 0)).center());
            editor = sheet()->indexWidget(sheet()->model()->index(1, 0));
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral("86,1"));
            QTest::keyClick(editor, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(!dialog->isVisible());
        }));
        // The window has to be opened a second time to see whether the text typed just before
        // Alt+E was kept. It was in column 0 of row 1.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [](QDialog*) {
            QCOMPARE(sheet()->cellText(0, 1), QStringLiteral("86,1"));
        }));
    }

    // Closing keeps the sheet; the menu sets only caption, size and buttons.
    void escKeepsTheSheet() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [](QDialog* dialog) {
            newTask(Task8_61by0_7);
            typeRow(sheet(), 1, 0, {"8", "6,", "1"});
            QVERIFY(support::click(support::windows().writtenSheet.closeButton));
            QVERIFY(!dialog->isVisible());
        }));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [](QDialog*) {
            // The task, the pupil's row and the hint all survive, yet the buttons are back to
            // their opening state: a new task is offered and the check is hidden, even though a
            // task stands on the sheet.
            QCOMPARE(written(0), (QStringList{"8,", "6", "1", ":", "0,", "7", "="}));
            QCOMPARE(written(1), (QStringList{"8", "6,", "1"}));
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), DivisionHint);
            QVERIFY(support::windows().writtenSheet.newTaskButton->isVisible());
            QVERIFY(!support::windows().writtenSheet.checkButton->isVisible());
        }));
    }

    void subtractionTask_data() {
        // clang-format off
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QStringList>("minuend");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        // Column 0 is for the minus sign and columns 1 to 5 for the digits, ones in column 5.
        // Shorter numbers leave their leading cells empty.
        QTest::newRow("five-digit minuend")
            << Task705 << QStringList{"", "1", "2", "3", "4", "5"}
            << QStringList{"-", "", "5", "0", "0", "0"} << QStringList{"-", "", "6", "6", "4", "0"};
        // The smallest draws give the minuend 9999 and the subtrahend 2999. Here 9999 - 2999 -
        // 3000 = 4000, so column 1 stays empty in all three rows.
        QTest::newRow("minuend 9999")
            << std::vector<int>{0, 0, 1} << QStringList{"", "", "9", "9", "9", "9"}
            << QStringList{"-", "", "2", "9", "9", "9"} << QStringList{"-", "", "3", "0", "0", "0"};
        // The first three draws give 9999 - 6331 - 6331 = -2663, so they are thrown away together
        // and the next three make the task with the difference 705.
        QTest::newRow("drawn again until the difference is positive")
            << std::vector<int>{0, 3332, 3332, 2346, 2001, 3641}
            << QStringList{"", "1", "2", "3", "4", "5"} << QStringList{"-", "", "5", "0", "0", "0"}
            << QStringList{"-", "", "6", "6", "4", "0"};
        // clang-format on
    }
    void subtractionTask() {
        QFETCH(std::vector<int>, draws);
        QFETCH(QStringList, minuend);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionMultipleSubtraction, [&](QDialog*) {
            QCOMPARE(support::windows().writtenSheet.windowTitle(),
                     QStringLiteral("Schriftliches Rechnen - Geschicktes Subtrahieren"));
            QCOMPARE(sheet()->columnCount(), 16);
            QCOMPARE(sheet()->rowCount(), 10);
            QVERIFY(support::windows().writtenSheet.newTaskButton->isVisible());
            QVERIFY(!support::windows().writtenSheet.checkButton->isVisible());
            // One cell in the result row and one further down are filled so that the next task has
            // something to clear, and the check brings back the button that starts it.
            newTask(Task705);
            typeIntoCell(sheet(), 9, 7, QStringLiteral("5"));
            typeIntoCell(sheet(), 3, 4, QStringLiteral("7"));
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            newTask(draws);
            // The six expected cells are padded with ten empty ones to the full 16 columns, so
            // stray text to the right of the numbers would be noticed.
            QCOMPARE(cells(0, 0, 15), minuend + QStringList(10, QString()));
            QCOMPARE(cells(1, 0, 15), first + QStringList(10, QString()));
            QCOMPARE(cells(2, 0, 15), second + QStringList(10, QString()));
            // The labels of the carry row and the result row are written into the sheet itself,
            // one letter per cell from column 7 on. They lie to the right of the digits, in the
            // same rows the pupil writes in.
            QCOMPARE(cells(3, 0, 15), (QStringList{"", "", "", "", "", "", "", "U", "e", "b", "e",
                                                   "r", "t", "r", "a", "g"}));
            QCOMPARE(cells(4, 0, 15), (QStringList{"", "", "", "", "", "", "", "E", "r", "g", "e",
                                                   "b", "n", "i", "s", ""}));
            for (int r = 5; r < 10; ++r)
                QVERIFY(rowEmpty(r));
            // Three rows are fixed here against one for a division: the minuend and both
            // subtrahends.
            QCOMPARE(sheet()->fixedRows(), 3);
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), SubtractionHint);
            QVERIFY(support::windows().writtenSheet.verdictLabel->text().isEmpty());
            // the task rows are printed; the carry row is the pupil's
            typeIntoCell(sheet(), 5, 2, QStringLiteral("1"));
            QCOMPARE(cells(2, 0, 5), second);
            typeIntoCell(sheet(), 4, 3, QStringLiteral("1"));
            QCOMPARE(sheet()->cellText(4, 3), QStringLiteral("1"));
        }));
    }

    // Columns 1 to 5 of the result row for the difference 705.
    void subtractionCheck_data() {
        // clang-format off
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("right") << QStringList{"", "", "7", "0", "5"} << Right;
        // Digits are counted from the ones upwards: the 3 stands in the tens place of 705, hence
        // the second digit from behind.
        QTest::newRow("705 typed as 735")
            << QStringList{"", "", "7", "3", "5"} << "Fehler 2. Ziffer von hinten.";
        QTest::newRow("two wrong digits") << QStringList{"", "", "8", "0", "6"}
                                          << "Fehler 1. Ziffer Fehler 3. Ziffer von hinten.";
        // Only the three digits that 705 has are reported. The empty cells in columns 1 and 2 are
        // no mistakes.
        QTest::newRow("empty result row")
            << QStringList{"", "", "", "", ""}
            << "Fehler 1. Ziffer Fehler 2. Ziffer Fehler 3. Ziffer von hinten.";
        // All three digits of 705 are right, but the number reads 10705 or 1705 depending on the
        // cell, so no digit can be named and the general verdict is given.
        QTest::newRow("extra leading digit") << QStringList{"", "1", "7", "0", "5"} << Wrong;
        // A leading zero does not change the number and is accepted, unlike the trailing zero of a
        // division's quotient.
        QTest::newRow("leading 0") << QStringList{"", "0", "7", "0", "5"} << Right;
        QTest::newRow("two characters in the last cell")
            << QStringList{"", "", "7", "0", "43"} << "Fehler 1. Ziffer von hinten.";
        QTest::newRow("two characters before the number")
            << QStringList{"", "10", "7", "0", "5"} << Wrong;
        // clang-format on
    }
    void subtractionCheck() {
        QFETCH(QStringList, result);
        QFETCH(QString, verdict);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionMultipleSubtraction, [&](QDialog*) {
            newTask(Task705);
            // carries are the pupil's business and never judged
            typeRow(sheet(), 3, 1, {"1", "1"});
            typeRow(sheet(), 4, 1, result);
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            QCOMPARE(cells(4, 1, 5), result);
            QCOMPARE(support::windows().writtenSheet.verdictLabel->text(), verdict);
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), SubtractionHint);
            QVERIFY(support::windows().writtenSheet.newTaskButton->isVisible());
            QVERIFY(support::windows().writtenSheet.checkButton->isVisible());
        }));
    }

    void subtractionNotANumber_data() {
        // clang-format off
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<QString>("offending");
        QTest::addColumn<QString>("errorsShown");
        QTest::addColumn<QString>("afterDeleting"); // the verdict once the cell is emptied
        // The text shown at the stop lacks the closing "von hinten." because the check did not
        // reach its end, and the trailing blank is part of it. Once the cell is emptied the check
        // runs through and the missing digit counts as wrong.
        QTest::newRow("letter among the digits") << QStringList{"", "", "7", "x", "5"} << "x"
                                                 << "Fehler 2. Ziffer "
                                                 << "Fehler 2. Ziffer von hinten.";
        // No digit of 705 is wrong here, so nothing is on show when the check stops. With the
        // letter gone the row is simply 705 and right.
        QTest::newRow("letter before the number") << QStringList{"", "a", "7", "0", "5"} << "a"
                                                  << "" << Right;
        QTest::newRow("lone minus") << QStringList{"", "", "7", "0", "-"} << "-"
                                    << "Fehler 1. Ziffer "
                                    << "Fehler 1. Ziffer von hinten.";
        // clang-format on
    }
    // A cell that is no number stops the check with a message: the wrong
    // digits found so far stay on show, no verdict, the sheet stays as typed,
    // and the pupil can mend the cell and check again.
    void subtractionNotANumber() {
        QFETCH(QStringList, result);
        QFETCH(QString, offending);
        QFETCH(QString, errorsShown);
        QFETCH(QString, afterDeleting);
        QVERIFY(
            support::openFromMenu(&Ui::MainWindow::actionMultipleSubtraction, [&](QDialog* dialog) {
                newTask(Task705);
                // A check of the empty result first fills the verdict label. The later comparison
                // then shows that the interrupted check removed that old text.
                QVERIFY(support::click(support::windows().writtenSheet.checkButton));
                QVERIFY(!support::windows().writtenSheet.verdictLabel->text().isEmpty());
                typeRow(sheet(), 4, 1, result);
                // The click is handed over as a function because the message appears while the
                // click is still being dealt with.
                const QString message = support::expectMessageBox(
                    [] { QVERIFY(support::click(support::windows().writtenSheet.checkButton)); });
                QVERIFY2(message.contains(QStringLiteral("„") + offending + QStringLiteral("“")),
                         qPrintable(message));
                QCOMPARE(support::windows().writtenSheet.verdictLabel->text(), errorsShown);
                QCOMPARE(cells(4, 1, 5), result);
                QVERIFY(dialog->isVisible());
                QVERIFY(support::windows().writtenSheet.newTaskButton->isVisible());
                // The result starts in column 1, so the position in the list is shifted by one:
                // "x" at position 3 stands in column 4. Emptying the cell is how the pupil mends
                // it.
                typeIntoCell(sheet(), 1 + static_cast<int>(result.indexOf(offending)), 4,
                             QString());
                QVERIFY(support::click(support::windows().writtenSheet.checkButton));
                QCOMPARE(support::windows().writtenSheet.verdictLabel->text(), afterDeleting);
            }));
    }

    // The subtraction's solution shows beside what the last division check
    // left in the panel; the division afterwards is a division sheet again.
    void switchingBetweenTasks() {
        // Declared outside the callbacks because it is filled while the division is open and
        // compared while the subtraction is.
        QStringList divisionPanel;
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [&](QDialog*) {
            newTask(Task8_61by0_7);
            typeRow(sheet(), 1, 0, {"8", "6,", "1", ":", "7", "=", "12,3"});
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            divisionPanel =
                QStringList{support::windows().writtenSheet.expectedDividendLabel->text(),
                            support::windows().writtenSheet.expectedDivisorLabel->text(),
                            support::windows().writtenSheet.enteredDividendLabel->text(),
                            support::windows().writtenSheet.enteredDivisorLabel->text()};
        }));
        QCOMPARE(divisionPanel,
                 (QStringList{"Verschiebung: 86.1:", "7", "Eingabe:          86.1:", "7"}));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionMultipleSubtraction, [&](QDialog*) {
            newTask(Task705);
            QVERIFY(support::click(support::windows().writtenSheet.solutionButton));
            QVERIFY(support::windows().writtenSheet.solutionPanel->isVisible());
            QCOMPARE(support::windows().writtenSheet.solutionLabel->text(),
                     QStringLiteral("Lösung: 705"));
            QCOMPARE((QStringList{support::windows().writtenSheet.expectedDividendLabel->text(),
                                  support::windows().writtenSheet.expectedDivisorLabel->text(),
                                  support::windows().writtenSheet.enteredDividendLabel->text(),
                                  support::windows().writtenSheet.enteredDivisorLabel->text()}),
                     divisionPanel);
            // Starting at column 3 puts 7, 0 and 5 into the hundreds, tens and ones, with the two
            // leading cells left empty.
            typeRow(sheet(), 4, 3, {"7", "0", "5"});
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            QCOMPARE(support::windows().writtenSheet.verdictLabel->text(), Right);
        }));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [&](QDialog*) {
            QCOMPARE(support::windows().writtenSheet.windowTitle(),
                     QStringLiteral("Division mit Dezimalzahlen"));
            // The subtraction cut the sheet to 16 columns and 10 rows. The last column, 19, was
            // not there in between and must come back with the same width as the others.
            QCOMPARE(sheet()->columnCount(), 20);
            QCOMPARE(sheet()->rowCount(), 15);
            QCOMPARE(sheet()->columnWidth(19), 20);
            QVERIFY(support::windows().writtenSheet.newTaskButton->isVisible());
            QVERIFY(!support::windows().writtenSheet.checkButton->isVisible());
            newTask(Task8_61by0_7);
            QCOMPARE(written(0), (QStringList{"8,", "6", "1", ":", "0,", "7", "="}));
            // The subtraction's numbers, its two labels and the result must all be gone, and the
            // fixed rows drop from three back to one.
            for (int r = 1; r < 15; ++r)
                QVERIFY(rowEmpty(r));
            QCOMPARE(sheet()->fixedRows(), 1);
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), DivisionHint);
            typeRow(sheet(), 1, 0, {"8", "6,", "1", ":", "7", "=", "12,3"});
            QVERIFY(support::click(support::windows().writtenSheet.checkButton));
            QCOMPARE(support::windows().writtenSheet.instructionLabel->text(), Right);
            QCOMPARE(support::windows().writtenSheet.verdictLabel->text(), ShiftRight);
            QVERIFY(support::click(support::windows().writtenSheet.solutionButton));
            QCOMPARE(support::windows().writtenSheet.solutionLabel->text(),
                     QStringLiteral("Lösung: 12.3"));
        }));
    }

    // The printed rule: a black line two pixels thick on a white strip, lying
    // over the sheet between the carry row and the result row; a click on it
    // reaches the cell beneath.
    void ruleOverTheSheet() {
        QVERIFY(
            support::openFromMenu(&Ui::MainWindow::actionMultipleSubtraction, [&](QDialog* dialog) {
                // The picture is tested first by itself, in its own coordinates: black from x 5 to
                // 147 and y 2 to 3, with the pixels just outside each edge still white.
                PaintCanvas& canvas = support::windows().writtenSheet.ruleImage->canvas();
                QCOMPARE(canvas.pixel(5, 2), QColor(Qt::black));
                QCOMPARE(canvas.pixel(147, 3), QColor(Qt::black));
                QCOMPARE(canvas.pixel(4, 2), QColor(Qt::white));
                QCOMPARE(canvas.pixel(148, 3), QColor(Qt::white));
                QCOMPARE(canvas.pixel(60, 1), QColor(Qt::white));
                QCOMPARE(canvas.pixel(60, 4), QColor(Qt::white));

                // The sheet may still be scrolled from earlier use, and the position of the carry
                // row measured below holds only at the top.
                sheet()->scrollToTop();
                const QImage shown = dialog->grab().toImage();
                // Now the same rule is looked for in the finished window, where its two black
                // lines lie at y 102 and 103. This fails if the sheet is painted over it.
                QCOMPARE(shown.pixelColor(100, 102), QColor(Qt::black));
                QCOMPARE(shown.pixelColor(175, 103), QColor(Qt::black));
                QCOMPARE(shown.pixelColor(100, 101), QColor(Qt::white));
                QCOMPARE(shown.pixelColor(100, 104), QColor(Qt::white));

                const QRect carry = sheet()->visualRect(sheet()->model()->index(3, 1));
                // visualRect counts within the viewport, so the point is mapped to the dialog
                // before it is compared. The lower edge of row 3 has to fall within the strip or
                // right beside the line.
                const int carryBottom = sheet()->viewport()->mapTo(dialog, carry.bottomLeft()).y();
                QVERIFY2(carryBottom >= 101 && carryBottom <= 104,
                         qPrintable(QString::number(carryBottom)));
                // childAt passes over widgets that let the mouse through, so finding the viewport
                // on the black line means that a click there lands in the sheet.
                QCOMPARE(dialog->childAt(100, 102), sheet()->viewport());
            }));
    }
};

// The macro creates the QApplication before the test object runs, so the program's windows can be
// built in initTestCase. The moc file is included after it because the class with Q_OBJECT is
// declared in a source file and not in a header.
QTEST_MAIN(TestSheet)
#include "test_sheet.moc"
