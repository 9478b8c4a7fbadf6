// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing fractions, through the menu and the window's buttons. A task
// draws leftBase, sharedFactor, the left numerator's extra 0 or 1, rightBase
// and the right numerator's extra, in this order.

#include "tests/support/app.h"

#include "drills/fractions/comparefractionswindow.h"
#include "record/scoretablewindow.h"
#include "runtime/random.h"

#include <QDialog>
#include <QTest>

namespace {

// The verdict label is compared with these texts letter for letter, so a new wording in the window
// has to be made here as well.
const QString right = QStringLiteral("Das Ergebnis ist richtig");
const QString wrong = QStringLiteral("Das Ergebnis ist falsch");

using support::script;

// Left numerator, left denominator, right numerator, right denominator.
QStringList shownFractions() {
    // The result is compared as one list with the "shown" column, so the order matters: 5/9
    // against 3/6 has to come back as 5, 9, 3, 6.
    return {support::windows().compareFractions.leftNumeratorLabel->text(),
            support::windows().compareFractions.leftDenominatorLabel->text(),
            support::windows().compareFractions.rightNumeratorLabel->text(),
            support::windows().compareFractions.rightDenominatorLabel->text()};
}

// Everything the learner record shows: the comparison must leave it alone.
QStringList learnerRecord() {
    QStringList cells;
    // The grid is addressed column first, then row, both counted from 1 here.
    for (int row = 1; row <= 7; ++row)
        for (int column = 1; column <= 3; ++column)
            cells << support::windows().scoreTable.scoreGrid->cellText(column, row);
    // Cells and error lines go into one list, so a single comparison before and after a task
    // catches a changed count as well as an added line.
    return cells + support::errorLines();
}

} // namespace

// The program is started once and the test functions share its windows, so state carries over from
// one to the next. Qt Test runs the slots in the order of declaration, which is why the test for
// the first opening has to stay ahead of the others that open this window.
class TestCompareFractions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }

    // Opened for the first time, the window waits for the sign.
    void signHasFocusOnFirstOpening() {
        // focusWidget() names the child that has the focus or would get it within its window, so
        // the check does not depend on the desktop making the window active.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCompare, [](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Vergleichen"));
            QCOMPARE(support::windows().compareFractions.focusWidget(),
                     support::windows().compareFractions.answerEdit);
        }));
    }

    // A drawn base or factor is one more than the scripted number. A denominator is its base times
    // the shared factor, and its numerator is the rounded half of the denominator plus the extra.
    // Each row gives the draws, the four numbers they must lead to, the typed sign and the
    // verdict.
    void judging_data() {
        // clang-format off
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isRight");
        // Left: base 2 times factor 1 is 2, half of it 1, extra 0, so 1/2. Right: base 4 times 1
        // is 4, half 2, so 2/4. The fractions are equal, and the three rows try each sign on them.
        const QList<int> oneHalfTwoFourths = {1, 0, 0, 3, 0};
        const QStringList halves = {"1", "2", "2", "4"};
        QTest::newRow("1/2 = 2/4") << oneHalfTwoFourths << halves << "=" << true;
        QTest::newRow("1/2 < 2/4") << oneHalfTwoFourths << halves << "<" << false;
        QTest::newRow("1/2 > 2/4") << oneHalfTwoFourths << halves << ">" << false;
        QTest::newRow("2/4 = 3/6, shared factor 2")
            << QList<int>{1, 1, 0, 2, 0} << QStringList{"2", "4", "3", "6"} << "=" << true;
        // Half of the denominator 1 is 0.5 and rounds to 0, so the extra alone decides between 0/1
        // and 1/1.
        QTest::newRow("0/1 < 1/2")
            << QList<int>{0, 0, 0, 1, 0} << QStringList{"0", "1", "1", "2"} << "<" << true;
        QTest::newRow("1/1 > 0/1")
            << QList<int>{0, 0, 1, 0, 0} << QStringList{"1", "1", "0", "1"} << ">" << true;
        QTest::newRow("1/1 = 1/1")
            << QList<int>{0, 0, 1, 0, 1} << QStringList{"1", "1", "1", "1"} << "=" << true;
        QTest::newRow("same denominator, 2/5 < 3/5")
            << QList<int>{4, 0, 0, 4, 1} << QStringList{"2", "5", "3", "5"} << "<" << true;
        QTest::newRow("same denominator, 3/5 = 3/5")
            << QList<int>{4, 0, 1, 4, 1} << QStringList{"3", "5", "3", "5"} << "=" << true;
        QTest::newRow("half of 7 rounds to 4: 4/7 < 5/7")
            << QList<int>{6, 0, 0, 6, 1} << QStringList{"4", "7", "5", "7"} << "<" << true;
        // Base 3 times factor 3 is 9; 4.5 rounds to 4 and the extra makes it 5. The right side
        // uses the same factor: 2 times 3 is 6, half 3. Crosswise, 5 times 6 is 30 against 3 times
        // 9, 27, hence ">".
        QTest::newRow("half of 9 rounds to 4: 5/9 > 3/6")
            << QList<int>{2, 2, 1, 1, 0} << QStringList{"5", "9", "3", "6"} << ">" << true;
        QTest::newRow("4/9 < 3/6")
            << QList<int>{2, 2, 0, 1, 0} << QStringList{"4", "9", "3", "6"} << "<" << true;
        // Both bases and the factor are at their largest, 9 times 9. This is the only row with
        // two-digit numbers, so the width check in judging() depends on it.
        QTest::newRow("41/81 > 40/81 answered <")
            << QList<int>{8, 8, 1, 8, 0} << QStringList{"41", "81", "40", "81"} << "<" << false;
        const QList<int> zeroOneHalf = {0, 0, 0, 1, 0};
        const QStringList zeroHalf = {"0", "1", "1", "2"};
        // The sign has to match exactly. Blanks are not trimmed, and an empty answer is judged
        // wrong here instead of being left without a verdict.
        QTest::newRow("blank before the sign") << zeroOneHalf << zeroHalf << " <" << false;
        QTest::newRow("blank after the sign") << zeroOneHalf << zeroHalf << "< " << false;
        QTest::newRow("two signs") << zeroOneHalf << zeroHalf << "<=" << false;
        QTest::newRow("sign doubled") << zeroOneHalf << zeroHalf << "<<" << false;
        QTest::newRow("in words") << zeroOneHalf << zeroHalf << "kleiner" << false;
        QTest::newRow("nothing typed") << zeroOneHalf << zeroHalf << "" << false;
        // clang-format on
    }
    void judging() {
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, shown);
        QFETCH(QString, typed);
        QFETCH(bool, isRight);
        // Taken before the window opens, so that setting the task is covered by the final
        // comparison as well as judging it.
        const QStringList before = learnerRecord();
        // The draws have to be in place before the window opens, because opening it already sets a
        // task.
        script(draws);
        // The checks run in a lambda while the window is open. A failing QVERIFY or QCOMPARE
        // leaves only the lambda, so the comparison of the learner record below still runs.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCompare, [&](QDialog*) {
            QVERIFY(!support::windows().compareFractions.newTaskButton->isVisible());
            QVERIFY(support::windows().compareFractions.checkButton->isVisible());
            QCOMPARE(shownFractions(), shown);
            // The self-sizing labels show two-digit numbers whole.
            for (QLabel* number : {support::windows().compareFractions.leftNumeratorLabel,
                                   support::windows().compareFractions.leftDenominatorLabel,
                                   support::windows().compareFractions.rightNumeratorLabel,
                                   support::windows().compareFractions.rightDenominatorLabel})
                QVERIFY(number->width() >= number->sizeHint().width());
            support::typeInto(support::windows().compareFractions.answerEdit, typed);
            QVERIFY(support::click(support::windows().compareFractions.checkButton));
            QCOMPARE(support::windows().compareFractions.verdictLabel->text(),
                     isRight ? right : wrong);
            // Judging swaps the two buttons, so one task cannot be checked a second time.
            QVERIFY(support::windows().compareFractions.newTaskButton->isVisible());
            QVERIFY(!support::windows().compareFractions.checkButton->isVisible());
        }));
        QCOMPARE(learnerRecord(), before);
    }

    // The ranges asked of the generator: denominators' parts and the common
    // factor 1 to 9, the numerators' extras 0 or 1. Scripted draws are taken
    // modulo the range, so only the ranges asked show a range that is off.
    void drawRanges() {
        // The shared factor is asked for once, second in the list, and serves both denominators.
        // Asking for it again on the right would add a sixth entry.
        const std::vector<int> ranges = {9, 9, 2, 9, 2};
        script({});
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCompare, [&](QDialog*) {
            QCOMPARE(randomscript::requested(), ranges);
            // "Neu" stays hidden until the task has been judged, so the check button has to be
            // clicked first, whatever the verdict.
            QVERIFY(support::click(support::windows().compareFractions.checkButton));
            // Scripting again also starts the list of requested ranges anew; the second comparison
            // expects five entries, not ten.
            script({});
            QVERIFY(support::click(support::windows().compareFractions.newTaskButton));
            QCOMPARE(randomscript::requested(), ranges);
        }));
    }

    // "Neu" clears the last sign and verdict and shows the next pair.
    void newTask() {
        script({1, 0, 0, 3, 0});
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCompare, [&](QDialog*) {
            support::typeInto(support::windows().compareFractions.answerEdit, QStringLiteral("<"));
            QVERIFY(support::click(support::windows().compareFractions.checkButton));
            QCOMPARE(support::windows().compareFractions.verdictLabel->text(), wrong);
            // 15/2 rounds to 8, so 9/15 against 4/9.
            script({4, 2, 1, 2, 0});
            // The new draws are scripted just before this click, because "Neu" takes them at once.
            QVERIFY(support::click(support::windows().compareFractions.newTaskButton));
            QCOMPARE(shownFractions(), (QStringList{"9", "15", "4", "9"}));
            QCOMPARE(support::windows().compareFractions.answerEdit->text(), QString());
            QCOMPARE(support::windows().compareFractions.verdictLabel->text(), QString());
            QVERIFY(!support::windows().compareFractions.newTaskButton->isVisible());
            QVERIFY(support::windows().compareFractions.checkButton->isVisible());
            QCOMPARE(support::windows().compareFractions.focusWidget(),
                     support::windows().compareFractions.answerEdit);
            // 9/15 is greater than 4/9, since 81 is more than 60. For the earlier pair 1/2 and 2/4
            // this sign would be wrong, so the verdict shows that the new numbers are the ones
            // judged.
            support::typeInto(support::windows().compareFractions.answerEdit, QStringLiteral(">"));
            QVERIFY(support::click(support::windows().compareFractions.checkButton));
            QCOMPARE(support::windows().compareFractions.verdictLabel->text(), right);
        }));
    }
};

// The windows need a full QApplication, which this macro creates. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCompareFractions)
#include "test_comparefractions.moc"
