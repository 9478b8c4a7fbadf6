// SPDX-License-Identifier: GPL-3.0-or-later
// The signed addition and subtraction drill, through the menu and its buttons.

#include "tests/support/app.h"

#include "drills/arithmetic/signedarithmeticwindow.h"
#include "drills/arithmetic/signeddrill.h"
#include "record/difficultydialog.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "runtime/random.h"

#include <QDialog>
#include <QTest>

namespace {

// The task as the pupil reads it, e.g. "-  35+( -   7)".
QString shownTask() {
    // Joins the six labels from left to right without adding separators. The numbers bring their
    // own padding and the signs and bracket may be empty, so an expected text must match blank for
    // blank.
    return support::windows().signedArithmetic.firstSignLabel->text() +
           support::windows().signedArithmetic.firstNumberLabel->text() +
           support::windows().signedArithmetic.operatorLabel->text() +
           support::windows().signedArithmetic.secondSignLabel->text() +
           support::windows().signedArithmetic.secondNumberLabel->text() +
           support::windows().signedArithmetic.closingBracketLabel->text();
}

} // namespace

// Two tests call signeddrill directly; the others open the window by a menu command and work
// inside the callback given to openFromMenu(). All share one running program, so scores and error
// lines are compared with counts taken at the start of a test, not with fixed totals.
class TestSigned : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the rows of all tests work on the same
    // windows.
    void initTestCase() { support::startProgram(); }
    // Runs before every data row. Without a script the draws are real random ones, which
    // rangesPerLevel() relies on.
    void init() { randomscript::clear(); }
    // Runs after every row, also a failed one, so neither unused scripted draws nor a changed
    // level reach the next row. The scripted window tests need the start level: their first number
    // is the draw plus 35, which holds for level 50 only.
    void cleanup() {
        randomscript::clear();
        support::restoreStartLevel();
    }

    void commaHelper_data() {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("no comma") << "12" << "12";
        QTest::newRow("one comma") << "12,0" << "12.0";
        // Only the last comma becomes a point. The earlier one stays, so the result is still no
        // valid number.
        QTest::newRow("last of two") << "1,2,5" << "1,2.5";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void commaHelper() {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        QCOMPARE(signeddrill::lastCommaAsPoint(typed), read);
    }

    // The ranges asked of randomBelow(), in order, for each mode.
    // The window tests script values, which are taken modulo the range asked
    // for, so a draw from a wrong range would pass there unseen.
    void drawAsksForItsRanges_data() {
        // clang-format off
        QTest::addColumn<signeddrill::Mode>("mode");
        QTest::addColumn<int>("level");
        // 0 shows plus and 1 shows minus. The mixed modes replace this value by their own last
        // draw, as the level 20 row shows: it passes 0 and still gets a minus.
        QTest::addColumn<int>("shownOperator");
        QTest::addColumn<std::vector<int>>("draws");
        // The first number asks for level / 2 and the second for level; a sign or a drawn operator
        // asks for 2. A second number that is refused asks for level once more.
        QTest::addColumn<std::vector<int>>("ranges");
        QTest::addColumn<QString>("task");
        // clang-format off
        QTest::newRow("Addieren")
            << signeddrill::Mode::Addition << 50 << 0
            << std::vector<int>{0, 12} << std::vector<int>{25, 50} << "  35+  12";
        // The first number is 0 + 500 + 10 = 510. The draws 999 and 510 are both refused, since
        // the second number must be smaller, not just equal; 7 is taken. This makes three requests
        // for 1000 after the one for 500.
        QTest::newRow("Subtrahieren redraws from the whole range")
            << signeddrill::Mode::Subtraction << 1000 << 1
            << std::vector<int>{0, 999, 510, 7} << std::vector<int>{500, 1000, 1000, 1000} << " 510-   7";
        // 9 + 10 + 10 = 29 is the largest first number at level 20, and 19 the largest second one.
        // The final 1 turns the operator to minus.
        QTest::newRow("mixed draws the operator last")
            << signeddrill::Mode::AddAndSubtract << 20 << 0
            << std::vector<int>{9, 19, 1} << std::vector<int>{10, 20, 2} << "  29-  19";
        // Both sign draws of 1 give a minus. The first number is 0 + 50 + 10 = 60, and 99 stays
        // although it is larger, because results below zero are allowed here.
        QTest::newRow("negatives: signs first, no redraw")
            << signeddrill::Mode::SignedAddAndSubtract << 100 << 0
            << std::vector<int>{1, 1, 0, 99, 0} << std::vector<int>{2, 2, 50, 100, 2} << "-  60+( -  99)";
        // Sign draws of 0 leave both signs and the bracket empty, so the task looks like one
        // without negatives: 24 + 25 + 10 = 59. No fifth draw is made for the operator.
        QTest::newRow("Subtrahieren mit negativen Zahlen keeps the menu's operator")
            << signeddrill::Mode::SignedSubtraction << 50 << 1
            << std::vector<int>{0, 0, 24, 49} << std::vector<int>{2, 2, 25, 50} << "  59-  49";
        // No signs are drawn, the operator passed in is kept, and 49 is not drawn again although
        // it exceeds 35.
        QTest::newRow("a window not yet set up draws a plain sum")
            << signeddrill::Mode::None << 50 << 1
            << std::vector<int>{0, 49} << std::vector<int>{25, 50} << "  35-  49";
        // clang-format on
        // clang-format on
    }
    void drawAsksForItsRanges() {
        QFETCH(signeddrill::Mode, mode);
        QFETCH(int, level);
        QFETCH(int, shownOperator);
        QFETCH(std::vector<int>, draws);
        QFETCH(std::vector<int>, ranges);
        QFETCH(QString, task);
        support::script(draws);
        const signeddrill::Task drawn = signeddrill::draw(mode, level, shownOperator);
        // The whole list is compared, so a missing, additional or reordered draw fails here even
        // when the task text happens to be right.
        QCOMPARE(randomscript::requested(), ranges);
        const signeddrill::Texts shown = signeddrill::texts(drawn);
        // Same order of parts as in shownTask(), so the expected texts of both kinds of test read
        // alike.
        QCOMPARE(shown.firstSign + shown.first + shown.operation + shown.secondSign + shown.second +
                     shown.closingBracket,
                 task);
    }

    // Each command: caption, operator shown, which draws a task takes, and
    // the task and its score row for a scripted draw.
    void modes_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QString>("task");
        // Row of the score table: 1 for plus, 2 for minus. In the mixed modes it follows the
        // operator drawn, not the command.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("answer");
        // level 50: A = draw + 35, B = draw
        QTest::newRow("Addieren") << &Ui::MainWindow::actionAddition << "Addieren" << std::vector<int>{0, 12}
                                  << "  35+  12" << 1 << "47";
        // The first number is 0 + 35. Both 40 and 35 are refused as second number and 7 is taken,
        // leaving 35 - 7 = 28.
        QTest::newRow("Subtrahieren redraws B >= A")
            << &Ui::MainWindow::actionSubtraction << "Subtrahieren" << std::vector<int>{0, 40, 35, 7} << "  35-   7" << 2
            << "28";
        // 3 + 35 = 38, so 49 is refused and 20 taken. The operator comes only after that, so the
        // mixed mode has to refuse larger second numbers before it knows whether it will subtract.
        QTest::newRow("Gemischt minus") << &Ui::MainWindow::actionAddAndSubtract << "Addieren und Subtrahieren"
                                        << std::vector<int>{3, 49, 20, 1} << "  38-  20" << 2 << "18";
        QTest::newRow("Gemischt plus") << &Ui::MainWindow::actionAddAndSubtract << "Addieren und Subtrahieren"
                                       << std::vector<int>{3, 20, 0} << "  38+  20" << 1 << "58";
        QTest::newRow("negativ Addieren") << &Ui::MainWindow::actionSignedAddition << "Addieren mit negativen Zahlen"
                                          << std::vector<int>{1, 1, 0, 7} << "-  35+( -   7)" << 1
                                          << "-42";
        // -35 - (-49) = 14. The 49 is kept although it is above 35, so four draws are enough.
        QTest::newRow("negativ Subtrahieren, B above A")
            << &Ui::MainWindow::actionSignedSubtraction << "Subtrahieren mit negativen Zahlen" << std::vector<int>{1, 1, 0, 49}
            << "-  35-( -  49)" << 2 << "14";
        // The signs are drawn first: 0 leaves the first number plain, 1 makes the second negative.
        // Then 24 + 35 = 59, 7, and 1 for minus give 59 - (-7) = 66.
        QTest::newRow("negativ Gemischt")
            << &Ui::MainWindow::actionSignedAddAndSubtract << "Addieren und Subtrahieren mit negativen Zahlen"
            << std::vector<int>{0, 1, 24, 7, 1} << "  59-( -   7)" << 2 << "66";
        // The answer is read with its comma as a point, whatever the desktop's
        // separator, and counts as right within 0.00001 of the result.
        QTest::newRow("decimal comma") << &Ui::MainWindow::actionAddition << "Addieren" << std::vector<int>{0, 12}
                                       << "  35+  12" << 1 << "47,0";
        // 47.000009 is off by 0.000009, just under the tolerance. Its counterpart in
        // wrongAnswers() is off by 0.00002.
        QTest::newRow("just within 0.00001 above")
            << &Ui::MainWindow::actionAddition << "Addieren" << std::vector<int>{0, 12} << "  35+  12" << 1
            << "47,000009";
        QTest::newRow("just within 0.00001 below, negative")
            << &Ui::MainWindow::actionSignedAddition << "Addieren mit negativen Zahlen" << std::vector<int>{1, 1, 0, 7}
            << "-  35+( -   7)" << 1 << "-41.999991";
        // 5 + 35 = 40 with a minus, plus 40, gives 0. An empty answer reads as 0 and so counts as
        // right.
        QTest::newRow("zero result, empty answer")
            << &Ui::MainWindow::actionSignedAddition << "Addieren mit negativen Zahlen" << std::vector<int>{1, 0, 5, 40} << "-  40+  40"
            << 1 << "";
        // clang-format on
    }
    void modes() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QString, caption);
        QFETCH(std::vector<int>, draws);
        QFETCH(QString, task);
        QFETCH(int, row);
        QFETCH(QString, answer);
        // Column 1 counts tasks, column 2 right answers and column 3 wrong ones. Earlier rows have
        // already added to them, hence the counts taken before the window opens.
        const int total = support::score(1, row);
        const int right = support::score(2, row);
        const int lines = support::errorLines().size();
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            QCOMPARE(support::windows().signedArithmetic.windowTitle(), caption);
            QCOMPARE(
                shownTask(),
                support::windows()
                    .signedArithmetic.operatorLabel->text()); // prepared: only the operator, if any
            // Scripted after opening and just before the click, so the values go to this task. The
            // check for nothing remaining then proves that the task took every one of them.
            support::script(draws);
            QVERIFY(support::click(support::windows().signedArithmetic.newTaskButton));
            QCOMPARE(randomscript::remaining(), 0);
            QCOMPARE(shownTask(), task);
            // The two buttons take turns: a drawn task offers only the check, and a checked one
            // only the next task.
            QVERIFY(!support::windows().signedArithmetic.newTaskButton->isVisible());
            QVERIFY(support::windows().signedArithmetic.checkButton->isVisible());
            support::typeInto(support::windows().signedArithmetic.answerEdit, answer);
            QVERIFY(support::click(support::windows().signedArithmetic.checkButton));
            QCOMPARE(support::windows().signedArithmetic.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis ist richtig"));
            QVERIFY(support::windows().signedArithmetic.newTaskButton->isVisible());
            QVERIFY(!support::windows().signedArithmetic.checkButton->isVisible());
        }));
        QCOMPARE(support::score(1, row), total + 1);
        QCOMPARE(support::score(2, row), right + 1);
        // A right answer must leave the error list as it was.
        QCOMPARE(support::errorLines().size(), lines);
    }

    // Wrong answers: the verdict, one error-list line to the blank, and the count.
    void wrongAnswers_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("-35 + (-7) answered 30")
            << &Ui::MainWindow::actionSignedAddition << std::vector<int>{1, 1, 0, 7} << "30"
            << "-  35+( -   7)  Falsch: 30   Richtig: -42";
        QTest::newRow("35 + 12 answered 40")
            << &Ui::MainWindow::actionAddition << std::vector<int>{0, 12} << "40" << "  35+  12  Falsch: 40   Richtig: 47";
        // The blank makes the text unreadable as a number, so 0 is compared with 47. The line
        // keeps the typed blank, which is why four blanks stand before "Richtig" instead of three.
        QTest::newRow("trailing blank reads as 0")
            << &Ui::MainWindow::actionAddition << std::vector<int>{0, 12} << "47 " << "  35+  12  Falsch: 47    Richtig: 47";
        QTest::newRow("letters")
            << &Ui::MainWindow::actionSubtraction << std::vector<int>{0, 7} << "achtundzwanzig"
            << "  35-   7  Falsch: achtundzwanzig   Richtig: 28";
        QTest::newRow("umlauts and superscripts") << &Ui::MainWindow::actionSubtraction << std::vector<int>{0, 7} << "28²ä"
                                                  << "  35-   7  Falsch: 28²ä   Richtig: 28";
        QTest::newRow("decimal comma, logged as typed")
            << &Ui::MainWindow::actionAddition << std::vector<int>{0, 12} << "46,5"
            << "  35+  12  Falsch: 46,5   Richtig: 47";
        QTest::newRow("just outside 0.00001 above")
            << &Ui::MainWindow::actionAddition << std::vector<int>{0, 12} << "47,00002"
            << "  35+  12  Falsch: 47,00002   Richtig: 47";
        QTest::newRow("just outside 0.00001 below")
            << &Ui::MainWindow::actionSignedSubtraction << std::vector<int>{1, 1, 0, 7} << "-28.00002"
            << "-  35-( -   7)  Falsch: -28.00002   Richtig: -28";
        // -35 - (-7) = -28, so the 0 read from an empty edit is wrong. The line shows nothing
        // between the blank after "Falsch:" and the three before "Richtig".
        QTest::newRow("empty, result not 0")
            << &Ui::MainWindow::actionSignedSubtraction << std::vector<int>{1, 1, 0, 7} << "" << "-  35-( -   7)  Falsch:    Richtig: -28";
        // clang-format on
    }
    void wrongAnswers() {
        QFETCH(support::MenuCommand, command);
        QFETCH(std::vector<int>, draws);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        // Enough for the commands in this table, whose operator is fixed. A row with a mixed
        // command would need its score row from the drawn operator instead.
        const int row = command == &Ui::MainWindow::actionSubtraction ||
                                command == &Ui::MainWindow::actionSignedSubtraction
                            ? 2
                            : 1;
        const int wrong = support::score(3, row);
        const int lines = support::errorLines().size();
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            support::script(draws);
            QVERIFY(support::click(support::windows().signedArithmetic.newTaskButton));
            support::typeInto(support::windows().signedArithmetic.answerEdit, typed);
            // Makes sure the edit took the text unchanged, letters and special characters
            // included; otherwise the verdict and the logged line would be about another answer.
            QCOMPARE(support::windows().signedArithmetic.answerEdit->text(), typed);
            QVERIFY(support::click(support::windows().signedArithmetic.checkButton));
            QCOMPARE(support::windows().signedArithmetic.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis ist falsch"));
        }));
        QCOMPARE(support::score(3, row), wrong + 1);
        QCOMPARE(support::errorLines().size(), lines + 1);
        // New lines are appended at the end, so the last one belongs to this answer.
        QCOMPARE(support::errorLines().last(), line);
    }

    // Ranges per level, over many real draws: A in [half + 10, 2 half + 9],
    // B in [0, level), B < A without negatives in the subtracting modes.
    void rangesPerLevel_data() {
        // clang-format off
        QTest::addColumn<int>("level");
        for (int level : {20, 50, 100, 500, 1000})
            QTest::newRow(qPrintable(QString::number(level))) << level;
        // clang-format on
    }
    void rangesPerLevel() {
        QFETCH(int, level);
        // Has to come before the windows are used, since the level sets the ranges of the draws.
        // cleanup() puts the start level back.
        QVERIFY(support::chooseDifficulty(level));
        const int half = level / 2;
        // The two mixed modes cover both operators, one without and one with negative numbers.
        for (const support::MenuCommand command :
             {&Ui::MainWindow::actionAddAndSubtract, &Ui::MainWindow::actionSignedAddAndSubtract}) {
            QVERIFY(support::openFromMenu(command, [&](QDialog*) {
                // The caption tells the two modes apart inside the shared callback; only the
                // signed one contains this word.
                const bool negatives = support::windows().signedArithmetic.windowTitle().contains(
                    QLatin1String("negativ"));
                // Start values outside every possible range, so the first task replaces them.
                int minA = 1 << 30, maxA = -1, maxB = -1;
                for (int i = 0; i < 300; ++i) {
                    QVERIFY(support::click(support::windows().signedArithmetic.newTaskButton));
                    const int a =
                        support::windows().signedArithmetic.firstNumberLabel->text().toInt();
                    const int b =
                        support::windows().signedArithmetic.secondNumberLabel->text().toInt();
                    // Numbers are padded to four places, which also fits the largest first number,
                    // 1009 at level 1000. toInt() skips the leading blanks.
                    QCOMPARE(support::windows().signedArithmetic.firstNumberLabel->text().size(),
                             4);
                    minA = qMin(minA, a);
                    maxA = qMax(maxA, a);
                    maxB = qMax(maxB, b);
                    // With level 50 this is 35 to 59, with level 1000 it is 510 to 1009.
                    QVERIFY(a >= half + 10 && a <= 2 * half + 9);
                    QVERIFY(b >= 0 && b < level);
                    if (!negatives) {
                        QVERIFY(b < a);
                        QVERIFY(
                            support::windows().signedArithmetic.firstSignLabel->text().isEmpty() &&
                            support::windows().signedArithmetic.secondSignLabel->text().isEmpty());
                    }
                    QVERIFY(support::windows().signedArithmetic.operatorLabel->text() == "+" ||
                            support::windows().signedArithmetic.operatorLabel->text() == "-");
                    // The bracket closes exactly when the second number has a sign; the sign of
                    // the first number brings none.
                    QCOMPARE(
                        support::windows().signedArithmetic.closingBracketLabel->text().isEmpty(),
                        support::windows().signedArithmetic.secondSignLabel->text().isEmpty());
                    // Needed to go on: the button for a new task stays hidden until the current
                    // one is checked. The verdict does not matter here.
                    QVERIFY(support::click(support::windows().signedArithmetic.checkButton));
                }
                // Level 20 has just ten possible first numbers, so 300 draws miss one of the ends
                // with a chance of about 4 in 10^14. Wider ranges could not be asked to show both
                // ends so reliably.
                if (level == 20)
                    QVERIFY(minA == 20 && maxA == 29);
            }));
        }
    }

    // The operator of the mixed modes is drawn anew and its score row follows it.
    void mixedOperatorCountsItsOwnRow() {
        const int plus = support::score(1, 1);
        const int minus = support::score(1, 2);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAddAndSubtract, [&](QDialog*) {
            // At level 50 this is 35 - 1, the last value choosing minus. The next script differs
            // only in that value and gives plus.
            support::script({0, 1, 1});
            QVERIFY(support::click(support::windows().signedArithmetic.newTaskButton));
            QCOMPARE(support::windows().signedArithmetic.operatorLabel->text(),
                     QStringLiteral("-"));
            QVERIFY(support::click(support::windows().signedArithmetic.checkButton));
            support::script({0, 1, 0});
            QVERIFY(support::click(support::windows().signedArithmetic.newTaskButton));
            QCOMPARE(support::windows().signedArithmetic.operatorLabel->text(),
                     QStringLiteral("+"));
        }));
        // The second task is never checked and still has to be counted, so column 1 does not wait
        // for an answer.
        QCOMPARE(support::score(1, 1), plus + 1);
        QCOMPARE(support::score(1, 2), minus + 1);
    }

    // Closing keeps the task and the typed text; the next command clears it.
    void reopeningClearsOnlyThroughTheMenu() {
        // The task is left unchecked on purpose: the window closes with the check button showing,
        // a state the next command has to undo.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAddition, [&](QDialog* dialog) {
            support::script({0, 12});
            QVERIFY(support::click(support::windows().signedArithmetic.newTaskButton));
            support::typeInto(support::windows().signedArithmetic.answerEdit, QStringLiteral("4"));
            QTest::keyClick(dialog, Qt::Key_Escape); // the cancel button closes it
            QVERIFY(!dialog->isVisible());
            QCOMPARE(support::windows().signedArithmetic.firstNumberLabel->text(),
                     QStringLiteral("  35"));
            QCOMPARE(support::windows().signedArithmetic.answerEdit->text(), QStringLiteral("4"));
        }));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionSubtraction, [&](QDialog*) {
            // The same window object serves both commands, so without clearing, 35 and the typed 4
            // would still be there.
            QCOMPARE(support::windows().signedArithmetic.firstNumberLabel->text(), QString());
            QCOMPARE(support::windows().signedArithmetic.answerEdit->text(), QString());
            QCOMPARE(support::windows().signedArithmetic.operatorLabel->text(),
                     QStringLiteral("-"));
            QVERIFY(support::windows().signedArithmetic.newTaskButton->isVisible());
            QVERIFY(!support::windows().signedArithmetic.checkButton->isVisible());
            // Enter in the edit presses no button: the layout has no default one.
            QTest::keyClick(support::windows().signedArithmetic.answerEdit, Qt::Key_Return);
            QVERIFY(support::windows().signedArithmetic.isVisible());
            // Still empty, so Enter has not drawn a task either.
            QCOMPARE(support::windows().signedArithmetic.firstNumberLabel->text(), QString());
        }));
    }
};

// The windows are widgets and need the full application object this macro creates; the variant
// without a GUI would not do.
QTEST_MAIN(TestSigned)
#include "test_signed.moc"
