// SPDX-License-Identifier: GPL-3.0-or-later
// The bracket drill: its rules as plain functions, and the window driven
// through the menu and its buttons.

#include "tests/support/app.h"

#include "drills/arithmetic/bracketdrill.h"
#include "drills/arithmetic/bracketwindow.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "runtime/random.h"

#include <QDialog>
#include <QTest>

namespace {

// Script rows are stored as QList so they fit a test data column, while the random script takes a
// std::vector. The braces choose the iterator-range constructor, because the list's iterators do
// not convert to int.
std::vector<int> toVector(const QList<int>& list) {
    return {list.begin(), list.end()};
}

// The texts of one row of the window, left to right, joined by "|".
QString row(std::initializer_list<QLabel*> texts) {
    // An empty label still adds an empty part, so the number of bars is fixed by the number of
    // labels and each text keeps its position. A sign that lands in the wrong label therefore
    // changes the joined string, even if the row would look the same on screen.
    QStringList parts;
    for (QLabel* text : texts)
        parts << text->text();
    return parts.join(u'|');
}

// Eleven labels give ten bars. With no task only the fourth and the last label hold text, the
// outer brackets, hence "|||(|||||||)".
QString taskRow() {
    return row(
        {support::windows().brackets.firstSignLabel, support::windows().brackets.firstNumberLabel,
         support::windows().brackets.outerOperatorLabel,
         support::windows().brackets.openingBracketLabel,
         support::windows().brackets.secondSignLabel, support::windows().brackets.secondNumberLabel,
         support::windows().brackets.innerOperatorLabel, support::windows().brackets.thirdSignLabel,
         support::windows().brackets.thirdNumberLabel,
         support::windows().brackets.thirdClosingBracketLabel,
         support::windows().brackets.closingBracketLabel});
}
// Ten labels give nine bars. The inner operator and the third number's sign have no label here,
// because the pupil's merged sign replaces both; "5 - (-7)" appears as "5|7" with the edit field
// left out of the string.
QString mergedRow() {
    // mergedSignEdit, the pupil's merged sign, stands between the second and
    // the third number.
    return row({support::windows().brackets.mergedEqualsLabel,
                support::windows().brackets.mergedFirstSignLabel,
                support::windows().brackets.mergedFirstNumberLabel,
                support::windows().brackets.mergedOuterOperatorLabel,
                support::windows().brackets.mergedOpeningBracketLabel,
                support::windows().brackets.mergedSecondSignLabel,
                support::windows().brackets.mergedSecondNumberLabel,
                support::windows().brackets.mergedThirdNumberLabel,
                support::windows().brackets.mergedThirdClosingBracketLabel,
                support::windows().brackets.mergedClosingBracketLabel});
}
// Only the part before the bracket is copied here, up to the outer operator, so four labels give
// three bars.
QString resolvedRow() {
    return row({support::windows().brackets.resolvedEqualsLabel,
                support::windows().brackets.resolvedFirstSignLabel,
                support::windows().brackets.resolvedFirstNumberLabel,
                support::windows().brackets.resolvedOuterOperatorLabel});
}

// Every count of the score table, to see that a drill counted nothing.
QList<int> allScores() {
    // The counts come column by column, 3 times 7 of them, in the same order on each call. Two
    // snapshots can thus be compared as whole lists.
    QList<int> counts;
    for (int column = 1; column <= 3; ++column)
        for (int line = 1; line <= 7; ++line)
            counts << support::score(column, line);
    return counts;
}

} // namespace

// The slots share one running program and one bracket window, and Qt Test runs them in the order
// they are declared. The rules are tested by direct calls to bracketdrill, the window by scripted
// random draws followed by button clicks.
class TestBrackets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    // Runs after each test function and after each data row, also when a check has failed, so a
    // level chosen by newTaskRows does not carry over into the next row.
    void cleanup() { support::restoreStartLevel(); }

    // Before any task the window shows only its brackets and equals signs,
    // and the solution of "no task" is 0.
    void solutionBeforeTheFirstTask() {
        // This has to run before any slot that presses "&Neu": the window keeps its task when it
        // is closed, so the rows would no longer be empty. A failed check inside the lambda leaves
        // only the lambda, not the slot around it.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionBrackets, [&](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Mit Klammern rechnen"));
            QCOMPARE(taskRow(), QStringLiteral("|||(|||||||)"));
            QCOMPARE(mergedRow(), QStringLiteral("=||||(|||||)"));
            QCOMPARE(resolvedRow(), QStringLiteral("=|||"));
            QVERIFY(support::windows().brackets.newTaskButton->isVisible());
            QVERIFY(support::windows().brackets.checkButton->isVisible());
            QCOMPARE(dialog->focusWidget(), support::windows().brackets.mergedSignEdit);
            QVERIFY(support::click(support::windows().brackets.checkButton));
            QCOMPARE(support::windows().brackets.solutionLabel->text(), QStringLiteral("0"));
        }));
    }

    void value_data() {
        // clang-format off
        QTest::addColumn<bool>("firstNegative");
        // The numbers are magnitudes from 0 up and their signs are separate flags. Each row below
        // must stream its values in the order and with the types of these columns.
        QTest::addColumn<bool>("secondNegative");
        QTest::addColumn<bool>("thirdNegative");
        QTest::addColumn<bool>("outerMinus");
        QTest::addColumn<bool>("innerMinus");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<int>("expected");
        // The inner bracket gives 5 + 7 = 12, and -12 - 12 = -24.
        QTest::newRow("-12 - (5 - (-7))")
            << true << false << true << true << true << 12 << 5 << 7 << -24;
        QTest::newRow("3 + (4 + 5)")
            << false << false << false << false << false << 3 << 4 << 5 << 12;
        QTest::newRow("3 - (4 + 5)")
            << false << false << false << true << false << 3 << 4 << 5 << -6;
        QTest::newRow("3 + (4 - 5)")
            << false << false << false << false << true << 3 << 4 << 5 << 2;
        // Two minus signs in front of the bracket's content: -4 - 5 = -9, and -3 - (-9) = 6.
        QTest::newRow("-3 - (-4 - 5)") << true << true << false << true << true << 3 << 4 << 5 << 6;
        QTest::newRow("0 + (-8 + 2)")
            << false << true << false << false << false << 0 << 8 << 2 << -6;
        // The extremes at a level are three times the level minus one, here 19 + (19 - (-19)) =
        // 57; the next row mirrors it with -19 - (19 - (-19)) = -57.
        QTest::newRow("level 20 highest")
            << false << false << true << false << true << 19 << 19 << 19 << 57;
        QTest::newRow("level 20 lowest")
            << true << false << true << true << true << 19 << 19 << 19 << -57;
        // The bracket is -999 + (-999) = -1998, and subtracting it from -999 leaves 999.
        QTest::newRow("level 1000")
            << true << true << true << true << false << 999 << 999 << 999 << 999;
        // clang-format on
    }
    void value() {
        QFETCH(bool, firstNegative);
        QFETCH(bool, secondNegative);
        QFETCH(bool, thirdNegative);
        QFETCH(bool, outerMinus);
        QFETCH(bool, innerMinus);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(int, expected);
        // The braces fill the task by position: five flags, then three numbers. Swapping two flags
        // or two numbers would still compile, so the order here must follow the struct.
        const bracketdrill::Task task{firstNegative, secondNegative, thirdNegative, outerMinus,
                                      innerMinus,    first,          second,        third};
        QCOMPARE(bracketdrill::value(task), expected);
    }

    // Signs and operators come first, then the numbers, each from 0 to the
    // level minus one.
    void drawAsksForTheLevelsRange() {
        // In the first five draws 1 means a negative number or a minus, and 0 a positive number or
        // a plus. The last three are the numbers themselves, with 19 and 0 covering both ends of
        // the range at level 20.
        support::script({1, 0, 1, 1, 0, 19, 0, 7});
        const bracketdrill::Task task = bracketdrill::draw(20);
        // The recorded bounds are exclusive: 2 for a yes-or-no draw, 20 for a number from 0 to 19.
        // Comparing the whole list also catches an extra, missing or reordered draw.
        QCOMPARE(randomscript::requested(), (std::vector<int>{2, 2, 2, 2, 2, 20, 20, 20}));
        QVERIFY(task.firstNegative && !task.secondNegative && task.thirdNegative);
        QVERIFY(task.outerMinus && !task.innerMinus);
        QCOMPARE(task.first, 19);
        QCOMPARE(task.second, 0);
        QCOMPARE(task.third, 7);
    }

    // "&Neu" with scripted draws: the task in row 1, its copies in rows 2 and
    // 3, and "&Prüfen" showing its value.
    void newTaskRows_data() {
        // clang-format off
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("draws");
        // In the expected texts a negative first or second number has the sign " -" with a leading
        // blank, and a positive one an empty sign. A negative third number gets "( -" as its sign
        // and ")" in its own closing label; both stay empty when it is positive.
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QString>("solution");
        // signs of the three numbers, outer and inner operator, then the numbers
        QTest::newRow("-12 - (5 - (-7)) = -24")
            << 50 << QList<int>{1, 0, 1, 1, 1, 12, 5, 7} << " -|12|-|(||5|-|( -|7|)|)"
            << "=| -|12|-|(||5|7||)"
            << "=| -|12|-"
            << "-24";
        QTest::newRow("all positive")
            << 50 << QList<int>{0, 0, 0, 0, 0, 3, 4, 5} << "|3|+|(||4|+||5||)"
            << "=||3|+|(||4|5||)"
            << "=||3|+"
            << "12";
        // A negative second number stands directly behind the outer bracket and gets no bracket of
        // its own: 0 + (-8 + 2) = -6.
        QTest::newRow("negative second number")
            << 50 << QList<int>{0, 1, 0, 0, 0, 0, 8, 2} << "|0|+|(| -|8|+||2||)"
            << "=||0|+|(| -|8|2||)"
            << "=||0|+"
            << "-6";
        QTest::newRow("level 20 highest")
            << 20 << QList<int>{0, 0, 1, 0, 1, 19, 19, 19} << "|19|+|(||19|-|( -|19|)|)"
            << "=||19|+|(||19|19||)"
            << "=||19|+"
            << "57";
        QTest::newRow("level 20 lowest")
            << 20 << QList<int>{1, 0, 1, 1, 1, 19, 19, 19} << " -|19|-|(||19|-|( -|19|)|)"
            << "=| -|19|-|(||19|19||)"
            << "=| -|19|-"
            << "-57";
        // Three different numbers show up any mix-up between labels: -998 + (-997) = -1995, and
        // -999 + 1995 = 996.
        QTest::newRow("level 1000")
            << 1000 << QList<int>{1, 1, 1, 1, 0, 999, 998, 997} << " -|999|-|(| -|998|+|( -|997|)|)"
            << "=| -|999|-|(| -|998|997||)"
            << "=| -|999|-"
            << "996";
        // clang-format on
    }
    void newTaskRows() {
        QFETCH(int, level);
        QFETCH(QList<int>, draws);
        QFETCH(QString, task);
        QFETCH(QString, merged);
        QFETCH(QString, resolved);
        QFETCH(QString, solution);
        QVERIFY(support::chooseDifficulty(level));
        // Both snapshots are taken before the window opens, so the typing, the two checks and the
        // new task all lie between them and the comparison at the end.
        const QList<int> counts = allScores();
        const int lines = support::errorLines().size();
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionBrackets, [&](QDialog*) {
            // The fields and the solution are filled first, since otherwise the later checks that
            // "&Neu" empties them would pass without it doing anything.
            support::typeInto(support::windows().brackets.mergedSignEdit, QStringLiteral("+"));
            support::typeInto(support::windows().brackets.bracketValueEdit, QStringLiteral("12"));
            support::typeInto(support::windows().brackets.resultEdit, QStringLiteral("7"));
            QVERIFY(support::click(support::windows().brackets.checkButton));
            support::script(toVector(draws));
            QVERIFY(support::click(support::windows().brackets.newTaskButton));
            // Nothing left over means that the click used all eight scripted draws, so the rows
            // compared next come from this script alone.
            QCOMPARE(randomscript::remaining(), 0);
            QCOMPARE(taskRow(), task);
            QCOMPARE(mergedRow(), merged);
            QCOMPARE(resolvedRow(), resolved);
            // "&Neu" starts the new task with empty steps and no solution.
            QCOMPARE(support::windows().brackets.solutionLabel->text(), QString());
            QCOMPARE(support::windows().brackets.mergedSignEdit->text(), QString());
            QCOMPARE(support::windows().brackets.bracketValueEdit->text(), QString());
            QCOMPARE(support::windows().brackets.resultEdit->text(), QString());
            // The second check has to show the value of the new task, not the one shown before
            // "&Neu".
            QVERIFY(support::click(support::windows().brackets.checkButton));
            QCOMPARE(support::windows().brackets.solutionLabel->text(), solution);
        }));
        // The drill counts and logs nothing.
        QCOMPARE(allScores(), counts);
        QCOMPARE(support::errorLines().size(), lines);
    }

    // What the pupil types changes nothing of the solution, and the menu
    // command resets nothing: a second opening shows the same task, steps
    // and solution.
    void reopeningKeepsTheTask() {
        // Declared outside both lambdas to carry the row texts from the first opening to the
        // second.
        QString task;
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionBrackets, [&](QDialog*) {
            support::script({1, 0, 1, 1, 1, 12, 5, 7});
            QVERIFY(support::click(support::windows().brackets.newTaskButton));
            QVERIFY(support::click(support::windows().brackets.checkButton));
            QCOMPARE(support::windows().brackets.solutionLabel->text(), QStringLiteral("-24"));
            support::typeInto(support::windows().brackets.mergedSignEdit, QStringLiteral("+"));
            // A word instead of a number shows that the field's text is kept as typed and does not
            // disturb the solution.
            support::typeInto(support::windows().brackets.bracketValueEdit,
                              QStringLiteral("zwölf"));
            support::typeInto(support::windows().brackets.resultEdit, QStringLiteral("-24"));
            QVERIFY(support::click(support::windows().brackets.checkButton));
            QCOMPARE(support::windows().brackets.solutionLabel->text(), QStringLiteral("-24"));
            task = taskRow() + mergedRow() + resolvedRow();
        }));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionBrackets, [&](QDialog*) {
            // No draws are scripted for this opening; a task drawn anew would almost surely differ
            // from the remembered text.
            QCOMPARE(taskRow() + mergedRow() + resolvedRow(), task);
            QCOMPARE(support::windows().brackets.mergedSignEdit->text(), QStringLiteral("+"));
            QCOMPARE(support::windows().brackets.bracketValueEdit->text(), QStringLiteral("zwölf"));
            QCOMPARE(support::windows().brackets.resultEdit->text(), QStringLiteral("-24"));
            QCOMPARE(support::windows().brackets.solutionLabel->text(), QStringLiteral("-24"));
            QVERIFY(support::click(support::windows().brackets.closeButton));
            // Checked while still inside the lambda, so it is the close button that hid the window
            // and not the end of the test step.
            QVERIFY(!support::windows().brackets.isVisible());
        }));
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc include after
// it is needed because a class with Q_OBJECT is defined in a source file instead of a header.
QTEST_MAIN(TestBrackets)
#include "test_brackets.moc"
