// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty dialog, the score table and the error list.

#include "tests/support/app.h"

#include "record/difficultydialog.h"
#include "record/errorlistwindow.h"
#include "record/reportcommands.h"
#include "record/scoretablewindow.h"
#include "record/session.h"
#include "runtime/conversion.h"
#include "toolkit/handler.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

// Drives the windows of one running program through menus, clicks and keys, and checks what they
// show against what the session holds. support::openFromMenu() is given the checks to make while a
// dialog is open; they close the dialog themselves, and checks on the outcome follow the call. The
// tests share that program, so counts and error lines carry over from one to the next. QtTest runs
// the slots in the order of their declaration, which is why startState() comes first and later
// tests measure against values they read beforehand.
class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    // QtTest calls this after each test function and each data row, failed ones too, so a level
    // changed halfway does not reach the next test.
    void cleanup() { support::restoreStartLevel(); }

    // Nothing opened yet: the level is 50 and every window but the main one is hidden.
    void startState() {
        QCOMPARE(support::windows().session.level(), 50);
        QVERIFY(support::windows().difficultyDialog.upTo50RadioButton->isChecked());
        QVERIFY(!support::windows().difficultyDialog.isVisible());
        QVERIFY(!support::windows().scoreTable.isVisible());
        QVERIFY(!support::windows().errorList.isVisible());
        // Holds only as long as no earlier test has added a line or typed into the list.
        QVERIFY(support::windows().errorList.errorListEdit->toPlainText().isEmpty());
    }

    void scoreTableHeadings() {
        const QStringList rows = {"",
                                  "Addieren",
                                  "Subtrahieren",
                                  "Geschickt R.",
                                  "Flächenberechnungen",
                                  "Umrechnungen",
                                  "Kürzen",
                                  "Erweitern"};
        const QStringList columns = {"", "Gesamt", "Richtig", "Falsch", "Zeit", "Zeit/Aufg."};
        QCOMPARE(support::windows().scoreTable.scoreGrid->columnCount(), 6);
        QCOMPARE(support::windows().scoreTable.scoreGrid->rowCount(), 8);
        // "0" and "10" match; "07", "-1" and the empty text do not.
        const QRegularExpression count(QStringLiteral("^(0|[1-9][0-9]*)$"));
        // cellText() takes the column first and the row second, the reverse of item(). The corner
        // cell is checked by both heading loops and is empty in both lists.
        for (int j = 0; j < 8; ++j)
            QCOMPARE(support::windows().scoreTable.scoreGrid->cellText(0, j), rows[j]);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(support::windows().scoreTable.scoreGrid->cellText(i, 0), columns[i]);
        for (int j = 1; j <= 7; ++j) {
            // A count is plain decimal text: digits only, no sign, blank or
            // leading zero.
            for (int i = 1; i <= 3; ++i)
                QVERIFY2(
                    count.match(support::windows().scoreTable.scoreGrid->cellText(i, j)).hasMatch(),
                    qPrintable(QStringLiteral("cell %1,%2: \"%3\"")
                                   .arg(i)
                                   .arg(j)
                                   .arg(support::windows().scoreTable.scoreGrid->cellText(i, j))));
            // A null QString compares equal to an empty one, so this accepts either form of a
            // blank time cell.
            QCOMPARE(support::windows().scoreTable.scoreGrid->cellText(4, j), QString());
            QCOMPARE(support::windows().scoreTable.scoreGrid->cellText(5, j), QString());
        }
        // The pupil cannot edit the counts.
        QVERIFY(
            !(support::windows().scoreTable.scoreGrid->item(1, 1)->flags() & Qt::ItemIsEditable));
    }

    // The headings are fixed cells: shown in the button-face colour, never
    // selected or current, whatever the pupil clicks or presses; and the table
    // opens with no cell in the highlight colour.
    void headingsAreFixedCells() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionScoreTable, [](QDialog*) {
            FixedCellGrid* grid = support::windows().scoreTable.scoreGrid;
            QCOMPARE(QApplication::focusWidget(), grid);
            const QColor face = grid->palette().color(QPalette::Button);
            const QColor highlight = grid->palette().color(QPalette::Highlight);
            const QColor base = grid->palette().color(QPalette::Base);
            // The later pixel checks tell headings, counts and selected cells apart by colour
            // alone; with two equal colours they would prove nothing.
            QVERIFY(face != base && face != highlight);
            // A pixel of a cell's background, clear of its text and grid lines.
            const auto background = [grid](int column, int row) {
                // Two pixels in from the right edge and two down from the top. The grid is grabbed
                // anew at each call, so the colour is that of the present selection.
                const QRect cell = grid->cellRect(column, row);
                return grid->grab().toImage().pixelColor(cell.right() - 2, cell.top() + 2);
            };
            const auto highlighted = [&] {
                const QImage shown = grid->grab().toImage();
                // Looks at the whole picture and not at one spot per cell, so a highlight in an
                // unexpected place is found too.
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x)
                        if (shown.pixelColor(x, y) == highlight)
                            return true;
                return false;
            };
            const auto onHeading = [grid] {
                const QModelIndex current = grid->currentIndex();
                // No current cell at all also counts as not being on a heading; the comparison
                // with index(1, 1) after the key loop rules that case out.
                return current.isValid() && (current.row() == 0 || current.column() == 0);
            };
            QVERIFY(!highlighted());
            // The table opens without a current cell, so the first key below has to find a
            // starting cell itself.
            QVERIFY(!grid->currentIndex().isValid());
            QCOMPARE(background(0, 0), face);
            QCOMPARE(background(3, 0), face);
            QCOMPARE(background(0, 6), face);
            QCOMPARE(background(3, 6), base);

            // Each of these keys moves towards row 0 or column 0, where the headings are. The grid
            // is not reset between them, so each starts where the one before it ended.
            for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Home, Qt::Key_PageUp}) {
                QTest::keyClick(grid, key);
                QVERIFY2(!onHeading(), qPrintable(QString::number(key, 16)));
            }
            // index() takes the row first. Row 1, column 1 is the total of "Addieren", the first
            // cell that is no heading.
            QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
            // Ctrl+Home normally goes to the top left cell of a table, which here would be the
            // corner at 0,0.
            QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));

            // Clicking a heading selects nothing and leaves the current cell.
            grid->clearSelection();
            // The points hold column and row, not pixels: a row heading, a column heading and the
            // corner.
            for (const QPoint cell : {QPoint(0, 4), QPoint(2, 0), QPoint(0, 0)}) {
                const QPoint centre = grid->cellRect(cell.x(), cell.y()).center();
                // A scroll area draws its contents on a child widget, so the click has to go to
                // that child, with the point mapped into its coordinates.
                QWidget* under = grid->childAt(centre);
                QVERIFY(under);
                QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(grid, centre));
                QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
                QVERIFY(grid->selectedItems().isEmpty());
            }
            // Selecting all takes the counts only.
            QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
            // The grid has 8 * 6 = 48 cells; without heading row and heading column 7 * 5 = 35 are
            // left. selectedItems() lists existing items only, so the blank time cells must have
            // items as well.
            QCOMPARE(grid->selectedItems().size(), 7 * 5);
            QCOMPARE(background(0, 6), face);
            QCOMPARE(background(3, 0), face);
            QCOMPARE(background(3, 6), highlight);
            grid->clearSelection();
            QVERIFY(support::click(support::windows().scoreTable.closeButton));
        }));
    }

    // A count adds 1 to its own cell; the time columns never hold one.
    void countingAddsOneToOneCell() {
        // Column 2 is "Richtig" and row 5 is "Umrechnungen". The value is read first because the
        // test relies on the difference, not on an empty table.
        const int before = support::score(2, 5);
        // Two calls tell adding from setting: from 0 the cell must reach 2, while a plain store of
        // 1 would leave it at 1.
        support::windows().session.scores().increment(ScoreRow::UnitConversion, ScoreColumn::Right);
        support::windows().session.scores().increment(ScoreRow::UnitConversion, ScoreColumn::Right);
        QCOMPARE(support::score(2, 5), before + 2);
        QCOMPARE(support::windows().scoreTable.scoreGrid->cellText(2, 5),
                 QString::number(before + 2));
        QCOMPARE(support::windows().scoreTable.scoreGrid->cellText(4, 1), QString());
        QCOMPARE(support::windows().scoreTable.scoreGrid->cellText(5, 5), QString());
    }

    // A count made while the table is open shows at once, on screen and to a
    // screen reader, in its cell and nowhere else.
    void openTableShowsANewCount() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionScoreTable, [](QDialog*) {
            FixedCellGrid* grid = support::windows().scoreTable.scoreGrid;
            // Seven rows of three counts, row by row, give 21 entries; the time columns are left
            // out.
            QStringList before;
            for (int row = 1; row <= 7; ++row)
                for (int column = 1; column <= 3; ++column)
                    before << grid->cellText(column, row);
            const int wrong = support::score(3, 6);
            const QRect cell = grid->cellRect(3, 6);
            // Taken before the count, so that a cell whose text changes without being repainted
            // fails the image comparison below.
            const QImage shownBefore = grid->grab(cell).toImage();

            QLabel verdict;
            // A wrong answer in "Kürzen" belongs to column 3, row 6, the cell measured above. The
            // lambda supplies the text of the error line.
            support::windows().session.judge(&verdict, ScoreRow::Reducing, false, [] {
                return QStringLiteral("6/8=2/3  Richtig: 3/4");
            });

            const QString shown = QString::number(wrong + 1);
            QCOMPARE(grid->cellText(3, 6), shown);
            QVERIFY(grid->grab(cell).toImage() != shownBefore);
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
            // The accessible table counts from the first cell after the headings and takes the row
            // first: row 6 - 1 = 5, column 3 - 1 = 2.
            QCOMPARE(table->tableInterface()->cellAt(5, 2)->text(QAccessible::Name), shown);
            // Only the expected entry is replaced: (6 - 1) * 3 + (3 - 1) = 17. Comparing the full
            // lists afterwards then shows that the other 20 counts stayed the same.
            before[(6 - 1) * 3 + (3 - 1)] = shown;
            QStringList after;
            for (int row = 1; row <= 7; ++row)
                for (int column = 1; column <= 3; ++column)
                    after << grid->cellText(column, row);
            QCOMPARE(after, before);
            QVERIFY(support::click(support::windows().scoreTable.closeButton));
        }));
    }

    void okStoresTheLevel() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDifficulty, [](QDialog* dialog) {
            // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
            QCOMPARE(dialog, static_cast<QDialog*>(&support::windows().difficultyDialog));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Schwierigkeitsgrad"));
            QTest::mouseClick(support::windows().difficultyDialog.upTo1000RadioButton,
                              Qt::LeftButton);
            QVERIFY(support::click(support::windows().difficultyDialog.okButton));
            QVERIFY(!dialog->isVisible());
        }));
        // Read after openFromMenu() has returned, so it is the level that outlasts the dialog.
        QCOMPARE(support::windows().session.level(), 1000);
    }

    // Every way of leaving without "&Ok" keeps the level, and the moved
    // selection stays on display for the next showing.
    void cancellingKeepsTheLevel_data() {
        // clang-format off
        QTest::addColumn<QString>("route");
        QTest::newRow("Abbrechen") << "button";
        QTest::newRow("Escape") << "escape";
        // "close" is the route that ends in the last else branch of the test.
        QTest::newRow("close box") << "close";
        // clang-format on
    }
    void cancellingKeepsTheLevel() {
        QFETCH(QString, route);
        const int before = support::windows().session.level();
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDifficulty, [&](QDialog* dialog) {
            // The selection has to move away from the current level first; otherwise a dialog that
            // wrongly stored it on cancelling would go unnoticed.
            QTest::mouseClick(support::windows().difficultyDialog.upTo20RadioButton,
                              Qt::LeftButton);
            if (route == "button")
                QVERIFY(support::click(support::windows().difficultyDialog.cancelButton));
            else if (route == "escape")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
            QVERIFY(!dialog->isVisible());
        }));
        QCOMPARE(support::windows().session.level(), before);
        // The dialog may thus show 20 while the session holds another level, so the checked button
        // alone does not tell the level in force.
        QVERIFY(support::windows().difficultyDialog.upTo20RadioButton->isChecked());
    }

    void enterActsAsOk() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDifficulty, [](QDialog* dialog) {
            QTest::mouseClick(support::windows().difficultyDialog.upTo100RadioButton,
                              Qt::LeftButton);
            // The key goes to the dialog and not to a button, so this passes only if the dialog
            // itself turns Return into "&Ok".
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(!dialog->isVisible());
        }));
        QCOMPARE(support::windows().session.level(), 100);
        // Goes from 100 back to 50, which also shows that a level can be lowered again after Enter
        // has stored one.
        QVERIFY(support::chooseDifficulty(50));
        QCOMPARE(support::windows().session.level(), 50);
    }

    // Text the pupil types into the error list stays, the next line comes after it.
    void errorListKeepsTypedText() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionErrorList, [](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Fehlerliste"));
            // Typing starts at the end of the list, so the note joins whatever the last line
            // already holds. That is why the check below uses endsWith() and not equality.
            support::windows().errorList.errorListEdit->moveCursor(QTextCursor::End);
            QTest::keyClicks(support::windows().errorList.errorListEdit, "meine Notiz");
            QVERIFY(support::click(support::windows().errorList.closeButton));
            QVERIFY(!dialog->isVisible());
        }));
        support::windows().session.appendErrorLine(QStringLiteral("1+1  Falsch: 3   Richtig: 2"));
        // Guards the index size() - 2 below, which would be negative with a single line.
        QVERIFY(support::errorLines().size() >= 2);
        QVERIFY(support::errorLines()
                    .at(support::errorLines().size() - 2)
                    .endsWith(QStringLiteral("meine Notiz")));
        QCOMPARE(support::errorLines().last(), QStringLiteral("1+1  Falsch: 3   Richtig: 2"));
        // The report prints the list as the pupil left it.
        const QStringList reported = currentSessionReport(support::windows().session).errorLines;
        QCOMPARE(reported, support::errorLines());
        // Joining the reported lines with line feeds must give the exact text of the editor, so a
        // dropped blank line or a trimmed space would show here.
        QCOMPARE(support::windows().errorList.errorListEdit->toPlainText(), reported.join(u'\n'));
    }

    // Lines that came while the list was closed: it opens on the newest.
    void errorListOpensOnItsNewestLine() {
        // The lines run from "1+1" with the result 2 to "60+1" with the result 61, enough to
        // overflow the window. Without overflow the scroll bar would stay at 0 and the check on it
        // would fail.
        for (int i = 1; i <= 60; ++i)
            support::windows().session.appendErrorLine(
                QStringLiteral("%1+1  Falsch: 0   Richtig: %2").arg(i).arg(i + 1));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionErrorList, [](QDialog*) {
            QPlainTextEdit* list = support::windows().errorList.errorListEdit;
            QScrollBar* scroll = list->verticalScrollBar();
            QVERIFY(list->textCursor().atEnd());
            QVERIFY(scroll->value() > 0);
            // The cursor being at the end is not enough, since the view could still show older
            // lines; its rectangle has to lie inside the visible part.
            QVERIFY(list->viewport()->rect().contains(list->cursorRect()));
            QVERIFY(support::click(support::windows().errorList.closeButton));
        }));
    }

    // Tab in the error list moves on to "&Schließen" and types nothing.
    void errorListTabMovesOn() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionErrorList, [](QDialog* dialog) {
            const QString before = support::windows().errorList.errorListEdit->toPlainText();
            support::windows().errorList.errorListEdit->setFocus(Qt::TabFocusReason);
            // The dialog's own focusWidget() is asked, which answers even when the window is not
            // the active one.
            QCOMPARE(dialog->focusWidget(), support::windows().errorList.errorListEdit);
            QTest::keyClick(support::windows().errorList.errorListEdit, Qt::Key_Tab);
            QCOMPARE(support::windows().errorList.errorListEdit->toPlainText(), before);
            QCOMPARE(dialog->focusWidget(), support::windows().errorList.closeButton);
            // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier, so both are given
            // here to go one step back.
            QTest::keyClick(support::windows().errorList.closeButton, Qt::Key_Backtab,
                            Qt::ShiftModifier);
            QCOMPARE(dialog->focusWidget(), support::windows().errorList.errorListEdit);
        }));
    }

    void scoreTableClosesWithItsButtonOnly() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionScoreTable, [](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Gesamtauswertung"));
            // Escape has no button to press in this window.
            QTest::keyClick(dialog, Qt::Key_Escape);
            // A QDialog closes on Escape by default, so staying visible is behaviour this window
            // has to provide itself.
            QVERIFY(dialog->isVisible());
            QVERIFY(support::click(support::windows().scoreTable.closeButton));
            QVERIFY(!dialog->isVisible());
        }));
    }

    // A handler that meets bad text stops there, reports it in a German message
    // box naming the text, keeps the steps already done, and the window goes on.
    void conversionErrorIsReported() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionScoreTable, [](QDialog* dialog) {
            int step = 0;
            // The message box is modal and would hold up the test, so the failing handler runs
            // inside expectMessageBox(), which returns the text that was shown.
            const QString message = support::expectMessageBox([&] {
                runHandler(dialog, [&] {
                    step = 1;
                    parseIntStrict(QStringLiteral("zwölf"));
                    step = 2;
                });
            });
            // The assignment before the parse stays in force and the one after it is not reached:
            // the bad text ends the lambda at once, and runHandler() keeps the error from going
            // further.
            QCOMPARE(step, 1);
            QVERIFY2(message.contains(QStringLiteral("„zwölf“")), qPrintable(message));
            QVERIFY(dialog->isVisible());
            QVERIFY(support::click(support::windows().scoreTable.closeButton));
        }));
    }
};

// Provides main() with an application object for the widgets. The class carries Q_OBJECT and is
// defined in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestRecord)
#include "test_record.moc"
