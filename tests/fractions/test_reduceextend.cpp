// SPDX-License-Identifier: GPL-3.0-or-later
// Reducing and extending fractions, through the menu and the window's buttons.
// At level 50 a task draws the base denominator (range 24), then the factor
// (14 when reducing, 50 when extending), then the base numerator (range
// denominator - 1, no draw when the denominator is 1).

#include "tests/support/app.h"

#include "drills/fractions/reduceextendwindow.h"
#include "record/session.h"
#include "runtime/random.h"

#include <QDialog>
#include <QFontMetrics>
#include <QTest>

namespace {

// Rows of the learner record. Each mode has its own, and a test compares the row of the mode it
// opened before and after the task.
constexpr int rowReduce = 6;
constexpr int rowExtend = 7;

// These have to match the text of the verdict label exactly.
const QString right = QStringLiteral("Das Ergebnis ist richtig");
const QString wrong = QStringLiteral("Das Ergebnis ist falsch");

using support::Record;
using support::record;
using support::script;

// The controls a pupil sees in each mode while a task waits for its answer.
void verifyWaiting(bool reducing) {
    // When reducing, the pupil types the factor; when extending, the factor is given in a label.
    // isVisible() is also false for a child of a hidden window, so this has to be called while the
    // window is open.
    QCOMPARE(support::windows().reduceExtend.factorBracketsLabel->isVisible(), reducing);
    QCOMPARE(support::windows().reduceExtend.factorEdit->isVisible(), reducing);
    QCOMPARE(support::windows().reduceExtend.extensionFactorLabel->isVisible(), !reducing);
    // This edit stays hidden in both modes.
    QVERIFY(!support::windows().reduceExtend.extensionFactorEdit->isVisible());
    QVERIFY(!support::windows().reduceExtend.newTaskButton->isVisible());
    QVERIFY(support::windows().reduceExtend.checkButton->isVisible());
}

// The buttons swap after every click on the check button, even if the answer was empty or
// unreadable and no verdict appeared. Without that the pupil could not go on to the next task.
void verifyJudged() {
    QVERIFY(support::windows().reduceExtend.newTaskButton->isVisible());
    QVERIFY(!support::windows().reduceExtend.checkButton->isVisible());
}

} // namespace

// Both modes use the same window object, so texts, focus and visible controls could leak from one
// mode into the other. Several tests here check that opening the window or pressing "Neu" resets
// them.
class TestReduceExtend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    // Qt Test calls this after each data row, not just after each function. ranges() changes the
    // level, while the scripted draws of the other tests rely on the ranges of the starting level.
    void cleanup() { support::restoreStartLevel(); }

    // The draws are denominator, factor and numerator, each one less than the resulting value. The
    // window shows the base fraction multiplied by the factor, and the pupil has to find the
    // lowest terms and the number that was taken out of the shown fraction.
    void reducing_data() {
        // clang-format off
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("shownNumerator");
        QTest::addColumn<QString>("shownDenominator");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<bool>("isRight");
        QTest::addColumn<QString>("line");
        // 2 gives denominator 3, 5 gives factor 6 and 1 gives numerator 2. Multiplied out, 2/3 by
        // 6 shows as 12/18.
        const QList<int> task12by18 = {2, 5, 1}; // 2/3 by 6
        // The base 4/8 is not in lowest terms itself. Its common divisor 4 joins the drawn 3, so
        // the right factor for the shown 12/24 is 12.
        const QList<int> task12by24 = {7, 2, 3}; // 4/8 by 3
        const QList<int> task8by12 = {11, 0, 7}; // 8/12 by 1
        // The error line holds the shown fraction, the typed one, the right one, the typed factor
        // and the right factor. The double blanks belong to the text.
        QTest::newRow("12/18 as 6/9 by 2")
            << task12by18 << "12" << "18" << "6" << "9" << "2" << false
            << "12/18=6/9  Richtig: 2/3  Gekürzt(Eingabe): 2  Richtig gekürzt: 6";
        // For a right answer the last column is not compared, because only wrong answers are
        // looked up among the error lines.
        QTest::newRow("12/18 as 2/3 by 6")
            << task12by18 << "12" << "18" << "2" << "3" << "6" << true << "";
        QTest::newRow("12/18 with a leading blank")
            << task12by18 << "12" << "18" << " 2" << "3" << "6" << true << "";
        QTest::newRow("12/24 as 1/2 by 12")
            << task12by24 << "12" << "24" << "1" << "2" << "12" << true << "";
        QTest::newRow("12/24 as 2/4 by 6")
            << task12by24 << "12" << "24" << "2" << "4" << "6" << false
            << "12/24=2/4  Richtig: 1/2  Gekürzt(Eingabe): 6  Richtig gekürzt: 12";
        // The fraction is right, but 3 is only the drawn part of the factor. From 12/24 to 1/2
        // takes 12, so the whole answer counts as wrong.
        QTest::newRow("12/24 as 1/2 by the drawn factor 3")
            << task12by24 << "12" << "24" << "1" << "2" << "3" << false
            << "12/24=1/2  Richtig: 1/2  Gekürzt(Eingabe): 3  Richtig gekürzt: 12";
        QTest::newRow("8/12 as 2/3 by 4")
            << task8by12 << "8" << "12" << "2" << "3" << "4" << true << "";
        QTest::newRow("8/12 left as it is")
            << task8by12 << "8" << "12" << "8" << "12" << "1" << false
            << "8/12=8/12  Richtig: 2/3  Gekürzt(Eingabe): 1  Richtig gekürzt: 4";
        // With factor 1 and a base in lowest terms there is nothing to take out, so repeating the
        // shown fraction is right.
        QTest::newRow("2/3 by 1 is already in lowest terms")
            << QList<int>{2, 0, 1} << "2" << "3" << "2" << "3" << "1" << true << "";
        // Two draws are enough: denominator 1 leaves 1 as the only numerator. The factor 7 turns
        // 1/1 into the shown 7/7.
        QTest::newRow("denominator 1 shows 7/7, expects 1/1 by 7")
            << QList<int>{0, 6} << "7" << "7" << "1" << "1" << "7" << true << "";
        // The unreadable factor raises no message, because the numerator has already decided. It
        // still appears in the error line exactly as typed.
        QTest::newRow("a wrong numerator stops before the factor is read")
            << task12by18 << "12" << "18" << "5" << "3" << "x" << false
            << "12/18=5/3  Richtig: 2/3  Gekürzt(Eingabe): x  Richtig gekürzt: 6";
        // clang-format on
    }
    void reducing() {
        QFETCH(QList<int>, draws);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, factor);
        QFETCH(bool, isRight);
        QFETCH(QString, line);
        // Read before the window opens, since opening it already sets a task and the expected
        // record is worked out from this state.
        const Record before = record(rowReduce);
        // Opening the window draws the task, so the script has to come first.
        script(draws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionReduce, [&](QDialog*) {
            QCOMPARE(support::windows().reduceExtend.windowTitle(), QStringLiteral("Kürzen"));
            verifyWaiting(true);
            // The shown numbers are checked before anything is typed, so a task drawn differently
            // is reported there and not as a puzzling verdict.
            QTEST(support::windows().reduceExtend.shownNumeratorLabel->text(), "shownNumerator");
            QTEST(support::windows().reduceExtend.shownDenominatorLabel->text(),
                  "shownDenominator");
            support::typeInto(support::windows().reduceExtend.numeratorEdit, numerator);
            support::typeInto(support::windows().reduceExtend.denominatorEdit, denominator);
            support::typeInto(support::windows().reduceExtend.factorEdit, factor);
            QVERIFY(support::click(support::windows().reduceExtend.checkButton));
            QCOMPARE(support::windows().reduceExtend.verdictLabel->text(), isRight ? right : wrong);
            verifyJudged();
        }));
        // The expected record is derived from the earlier one and the verdict, so the test does
        // not depend on what earlier rows have counted.
        QCOMPARE(record(rowReduce), support::afterTask(before, support::verdictOf(isRight)));
        // A right answer is not expected to leave an error line. After a wrong one, the newest
        // line is the last in the list.
        if (!isRight)
            QCOMPARE(support::errorLines().last(), line);
    }

    // The draws work as for reducing, but the base fraction is shown as it is and the factor
    // stands in brackets beside it. The right answer is both terms multiplied by the factor, and
    // the pupil types no factor.
    void extending_data() {
        // clang-format off
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("shownNumerator");
        QTest::addColumn<QString>("shownDenominator");
        QTest::addColumn<QString>("shownFactor");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<bool>("isRight");
        QTest::addColumn<QString>("line");
        // 4 gives denominator 5, 2 gives factor 3 and 1 gives numerator 2. The answer to 2/5 by 3
        // is 6/15.
        const QList<int> task2by5 = {4, 2, 1}; // 2/5 by 3
        QTest::newRow("2/5 by 3 as 6/15")
            << task2by5 << "2" << "5" << "(3)" << "6" << "15" << true << "";
        QTest::newRow("2/5 by 3 as 2/5")
            << task2by5 << "2" << "5" << "(3)" << "2" << "5" << false
            << "2/5=2/5  Richtig: 6/15   Erweitert: 3";
        QTest::newRow("2/5 by 3 as 12/30")
            << task2by5 << "2" << "5" << "(3)" << "12" << "30" << false
            << "2/5=12/30  Richtig: 6/15   Erweitert: 3";
        // 3 times 5 is 15, so the numerator is right. Only the denominator is off, 21 instead of 4
        // times 5, and that is enough for a wrong answer.
        QTest::newRow("3/4 by 5 as 15/21")
            << QList<int>{3, 4, 2} << "3" << "4" << "(5)" << "15" << "21" << false
            << "3/4=15/21  Richtig: 15/20   Erweitert: 5";
        // The same draws show 7/7 when reducing. Here the base 1/1 is shown unmultiplied, and 7/7
        // is the expected answer.
        QTest::newRow("denominator 1 shows 1/1")
            << QList<int>{0, 6} << "1" << "1" << "(7)" << "7" << "7" << true << "";
        // The "x" reaches the error line as typed and raises no message, because the wrong
        // numerator has ended the judging.
        QTest::newRow("a wrong numerator stops before the denominator is read")
            << task2by5 << "2" << "5" << "(3)" << "5" << "x" << false
            << "2/5=5/x  Richtig: 6/15   Erweitert: 3";
        // clang-format on
    }
    void extending() {
        QFETCH(QList<int>, draws);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(bool, isRight);
        QFETCH(QString, line);
        const Record before = record(rowExtend);
        script(draws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionExtend, [&](QDialog*) {
            QCOMPARE(support::windows().reduceExtend.windowTitle(), QStringLiteral("Erweitern"));
            verifyWaiting(false);
            QTEST(support::windows().reduceExtend.shownNumeratorLabel->text(), "shownNumerator");
            QTEST(support::windows().reduceExtend.shownDenominatorLabel->text(),
                  "shownDenominator");
            // The label carries the brackets itself, so they are part of the expected text.
            QTEST(support::windows().reduceExtend.extensionFactorLabel->text(), "shownFactor");
            support::typeInto(support::windows().reduceExtend.numeratorEdit, numerator);
            support::typeInto(support::windows().reduceExtend.denominatorEdit, denominator);
            QVERIFY(support::click(support::windows().reduceExtend.checkButton));
            QCOMPARE(support::windows().reduceExtend.verdictLabel->text(), isRight ? right : wrong);
            verifyJudged();
        }));
        QCOMPARE(record(rowExtend), support::afterTask(before, support::verdictOf(isRight)));
        // This line differs from the one for reducing: it names the given factor, and there is no
        // typed factor to report.
        if (!isRight)
            QCOMPARE(support::errorLines().last(), line);
    }

    // An empty numerator or denominator gives no verdict and counts nothing;
    // the pupil goes on with "Neu". A reduction has still been carried out.
    void emptyEdits_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        // The task's fields are read after the click. They tell whether the fraction was reduced
        // although the answer was never judged.
        QTest::addColumn<QList<int>>("task"); // numerator, denominator, factor afterwards
        // Drawn as 4/8 by 3, the task holds 1/2 with factor 12 afterwards. The extending rows keep
        // 2/5 by 3 as drawn.
        QTest::newRow("reducing, no numerator")
            << &Ui::MainWindow::actionReduce << QList<int>{7, 2, 3} << "" << "2" << QList<int>{1, 2, 12};
        QTest::newRow("reducing, no denominator")
            << &Ui::MainWindow::actionReduce << QList<int>{2, 5, 1} << "2" << "" << QList<int>{2, 3, 6};
        QTest::newRow("extending, no numerator")
            << &Ui::MainWindow::actionExtend << QList<int>{4, 2, 1} << "" << "15" << QList<int>{2, 5, 3};
        QTest::newRow("extending, nothing typed")
            << &Ui::MainWindow::actionExtend << QList<int>{4, 2, 1} << "" << "" << QList<int>{2, 5, 3};
        // clang-format on
    }
    void emptyEdits() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QList<int>, draws);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QList<int>, task);
        // The menu command is a pointer to a member of the main window's form. Comparing it tells
        // the mode, and with it the row of the record.
        const int row = command == &Ui::MainWindow::actionReduce ? rowReduce : rowExtend;
        const Record before = record(row);
        script(draws);
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            support::typeInto(support::windows().reduceExtend.numeratorEdit, numerator);
            support::typeInto(support::windows().reduceExtend.denominatorEdit, denominator);
            // The factor is filled in so that only the numerator or the denominator can be the
            // cause of the missing verdict. When extending, this edit is hidden and its text plays
            // no part in the result.
            support::typeInto(support::windows().reduceExtend.factorEdit, QStringLiteral("6"));
            QVERIFY(support::click(support::windows().reduceExtend.checkButton));
            // The empty label distinguishes this case from a wrong answer; the buttons have
            // swapped all the same.
            QCOMPARE(support::windows().reduceExtend.verdictLabel->text(), QString());
            verifyJudged();
            QCOMPARE((QList<int>{support::windows().reduceExtend.task.numerator,
                                 support::windows().reduceExtend.task.denominator,
                                 support::windows().reduceExtend.task.factor}),
                     task);
        }));
        // Verdict::None stands for a task that was set but judged neither right nor wrong.
        QCOMPARE(record(row), support::afterTask(before, support::Verdict::None));
    }

    // Text that is not a whole number, in an edit that is read, is reported in
    // a message box; no verdict and no count follow, the typed text stays.
    void badText_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("offending");
        const QList<int> task12by18 = {2, 5, 1}; // 2/3 by 6
        const QList<int> task2by5 = {4, 2, 1};   // 2/5 by 3
        // The fraction has to be right here, because the factor is read last. After a wrong
        // numerator or denominator, the missing factor would go unnoticed and the answer would
        // simply be wrong.
        QTest::newRow("reducing, right fraction, no factor")
            << &Ui::MainWindow::actionReduce << task12by18 << "2" << "3" << "" << "";
        QTest::newRow("reducing, numerator in words")
            << &Ui::MainWindow::actionReduce << task12by18 << "zwei" << "3" << "6" << "zwei";
        // The blank has to survive into the message, so the offending text is expected untrimmed.
        QTest::newRow("reducing, blank after the denominator")
            << &Ui::MainWindow::actionReduce << task12by18 << "2" << "3 " << "6" << "3 ";
        // A decimal comma makes the text unreadable as a whole number even though 6,0 has the
        // value of the right numerator.
        QTest::newRow("extending, decimal numerator")
            << &Ui::MainWindow::actionExtend << task2by5 << "6,0" << "15" << "" << "6,0";
        // The numerator has to be right for the denominator to be read at all.
        QTest::newRow("extending, right numerator, bad denominator")
            << &Ui::MainWindow::actionExtend << task2by5 << "6" << "15ä" << "" << "15ä";
        // clang-format on
    }
    void badText() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QList<int>, draws);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, factor);
        QFETCH(QString, offending);
        const int row = command == &Ui::MainWindow::actionReduce ? rowReduce : rowExtend;
        const Record before = record(row);
        script(draws);
        QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
            support::typeInto(support::windows().reduceExtend.numeratorEdit, numerator);
            support::typeInto(support::windows().reduceExtend.denominatorEdit, denominator);
            // The factor is typed only in the mode that shows its edit, as a pupil would do it.
            if (support::windows().reduceExtend.factorEdit->isVisible())
                support::typeInto(support::windows().reduceExtend.factorEdit, factor);
            // The click is handed over as a callable because the message box comes up as a result
            // of it. The helper returns the text of that box.
            const QString message = support::expectMessageBox(
                [&] { QVERIFY(support::click(support::windows().reduceExtend.checkButton)); });
            // The quotation marks are part of the search. Without them a missing or added blank
            // beside the offending text would go unnoticed.
            QVERIFY2(message.contains(QStringLiteral("„") + offending + QStringLiteral("“")),
                     qPrintable(message));
            // The error ends the judging but must not close the window, so that the pupil can go
            // on.
            QVERIFY(dialog->isVisible());
            QCOMPARE(support::windows().reduceExtend.verdictLabel->text(), QString());
            verifyJudged();
            QCOMPARE(support::windows().reduceExtend.numeratorEdit->text(), numerator);
            QCOMPARE(support::windows().reduceExtend.denominatorEdit->text(), denominator);
        }));
        QCOMPARE(record(row), support::afterTask(before, support::Verdict::None));
    }

    // "Neu" clears the last answer and sets the next task of the same mode.
    void newTaskKeepsMode_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("shownNumerator");
        QTest::addColumn<QString>("shownDenominator");
        // The draws follow the same scheme: 4/8 by 3 shows as 12/24 when reducing, and 3/4 by 5
        // shows as 3/4 when extending.
        QTest::newRow("reducing") << &Ui::MainWindow::actionReduce << QList<int>{7, 2, 3} << "12" << "24";
        QTest::newRow("extending") << &Ui::MainWindow::actionExtend << QList<int>{3, 4, 2} << "3" << "4";
        // clang-format on
    }
    void newTaskKeepsMode() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QList<int>, draws);
        const bool reducing = command == &Ui::MainWindow::actionReduce;
        const int row = reducing ? rowReduce : rowExtend;
        const Record before = record(row);
        // The first task is not scripted, so the answer typed here has to be wrong for whatever is
        // drawn.
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            // 1/1000 cannot be right at this level. A reduced denominator is at most 24. An
            // extended numerator of 1 needs numerator 1 and factor 1, which again leaves a
            // denominator of at most 24.
            support::typeInto(support::windows().reduceExtend.numeratorEdit, QStringLiteral("1"));
            support::typeInto(support::windows().reduceExtend.denominatorEdit,
                              QStringLiteral("1000"));
            support::typeInto(support::windows().reduceExtend.factorEdit, QStringLiteral("1"));
            QVERIFY(support::click(support::windows().reduceExtend.checkButton));
            QCOMPARE(support::windows().reduceExtend.verdictLabel->text(), wrong);
            // Scripted only now, so that the draws go to the task "Neu" sets and are not used up
            // by the first one.
            script(draws);
            QVERIFY(support::click(support::windows().reduceExtend.newTaskButton));
            // The whole set of controls is checked again, because "Neu" has to bring back the
            // check button without switching the mode.
            verifyWaiting(reducing);
            QTEST(support::windows().reduceExtend.shownNumeratorLabel->text(), "shownNumerator");
            QTEST(support::windows().reduceExtend.shownDenominatorLabel->text(),
                  "shownDenominator");
            QCOMPARE(support::windows().reduceExtend.numeratorEdit->text(), QString());
            QCOMPARE(support::windows().reduceExtend.denominatorEdit->text(), QString());
            QCOMPARE(support::windows().reduceExtend.factorEdit->text(), QString());
            QCOMPARE(support::windows().reduceExtend.verdictLabel->text(), QString());
            QCOMPARE(support::windows().reduceExtend.focusWidget(),
                     support::windows().reduceExtend.numeratorEdit);
            // The draw 4 gives factor 5. When reducing, this label is hidden, so its text is not
            // compared there.
            if (!reducing)
                QCOMPARE(support::windows().reduceExtend.extensionFactorLabel->text(),
                         QStringLiteral("(5)"));
        }));
        // The wrong answer, then the next task that "Neu" set.
        const Record judged = support::afterTask(before, support::Verdict::Wrong);
        // The expectation is built in two steps: the first task counts as wrong, and the one that
        // follows was set but never judged.
        QCOMPARE(record(row), support::afterTask(judged, support::Verdict::None));
    }

    // Whatever the pupil last typed into, a new showing starts at the numerator.
    void numeratorHasFocusOnOpening() {
        // Typing into the factor edit leaves the focus there when the window closes.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionReduce, [](QDialog*) {
            support::typeInto(support::windows().reduceExtend.factorEdit, QStringLiteral("2"));
        }));
        // The second opening uses the other mode, in which the factor edit is hidden. A focus left
        // on it would leave the pupil without a place to type.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionExtend, [](QDialog*) {
            QCOMPARE(support::windows().reduceExtend.focusWidget(),
                     support::windows().reduceExtend.numeratorEdit);
        }));
    }

    // The ranges of denominator, factor and numerator at the lowest and
    // highest level, pushed to their ends with the draws 0 and -1 (the
    // largest value of any range). The numbers must stay readable: the
    // self-sizing labels show them whole, the first fraction bar covers them
    // and the factor stays clear of the fraction bar and of the answer.
    void ranges_data() {
        // clang-format off
        QTest::addColumn<int>("level");
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QList<int>>("draws");
        // The requested ranges are compared along with the shown numbers, because a draw of 0
        // gives the same task whatever the range is.
        QTest::addColumn<QList<int>>("requested");
        QTest::addColumn<QString>("shownNumerator");
        QTest::addColumn<QString>("shownDenominator");
        QTest::addColumn<QString>("shownFactor");
        const QList<int> lowest = {0, 0, 0};
        // A draw of -1 becomes the range minus 1. With ranges 9, 14 and 8 this gives denominator
        // 9, factor 14 and numerator 8, shown as 112/126 when reducing.
        const QList<int> highest = {-1, -1, -1};
        // Denominator 1 leaves a range of 0 for the numerator. It appears in the list of requested
        // ranges, and the numerator is 1.
        QTest::newRow("20, reducing, lowest")
            << 20 << &Ui::MainWindow::actionReduce << lowest << QList<int>{9, 14, 0} << "1" << "1" << "";
        QTest::newRow("20, reducing, highest") << 20 << &Ui::MainWindow::actionReduce << highest
                                               << QList<int>{9, 14, 8} << "112" << "126" << "";
        // The factor's range is the level itself when extending, 20 here and 1000 below, while it
        // stays at 14 for reducing at both levels.
        QTest::newRow("20, extending, highest") << 20 << &Ui::MainWindow::actionExtend << highest
                                                << QList<int>{9, 20, 8} << "8" << "9" << "(20)";
        // 498 times 14 is 6972 and 499 times 14 is 6986. These four-digit numbers are the widest
        // that the two labels have to hold in these rows.
        QTest::newRow("1000, reducing, highest") << 1000 << &Ui::MainWindow::actionReduce << highest
                                                 << QList<int>{499, 14, 498} << "6972" << "6986"
                                                 << "";
        QTest::newRow("1000, extending, lowest") << 1000 << &Ui::MainWindow::actionExtend << lowest
                                                 << QList<int>{499, 1000, 0} << "1" << "1"
                                                 << "(1)";
        QTest::newRow("1000, extending, highest") << 1000 << &Ui::MainWindow::actionExtend << highest
                                                  << QList<int>{499, 1000, 498} << "498" << "499"
                                                  << "(1000)";
        // clang-format on
    }
    void ranges() {
        QFETCH(int, level);
        QFETCH(support::MenuCommand, command);
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, requested);
        QFETCH(QString, shownFactor);
        // The level has to be set before the window opens, because the ranges of the first task
        // depend on it. cleanup() puts the starting level back after each row.
        QVERIFY(support::chooseDifficulty(level));
        // Checked separately, so that a level that was not taken over is not mistaken for wrong
        // ranges.
        QCOMPARE(support::windows().session.level(), level);
        script(draws);
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            // The requested ranges come as a std::vector and are copied into a QList to match the
            // type of the data column.
            const std::vector<int>& asked = randomscript::requested();
            QCOMPARE(QList<int>(asked.begin(), asked.end()), requested);
            QTEST(support::windows().reduceExtend.shownNumeratorLabel->text(), "shownNumerator");
            QTEST(support::windows().reduceExtend.shownDenominatorLabel->text(),
                  "shownDenominator");
            // The bars are text in a label, so the length of the first one is measured as four
            // underscores in that label's font. The width of the label itself would not tell where
            // this bar ends.
            const int bar = QFontMetrics(support::windows().reduceExtend.fractionBarsLabel->font())
                                .horizontalAdvance(QStringLiteral("____"));
            // A braced list in a range-for needs a single element type, hence the casts to
            // QLabel*.
            for (QLabel* number :
                 {static_cast<QLabel*>(support::windows().reduceExtend.shownNumeratorLabel),
                  static_cast<QLabel*>(support::windows().reduceExtend.shownDenominatorLabel)}) {
                // A label narrower than its size hint would cut off digits.
                QVERIFY(number->width() >= number->sizeHint().width());
                // Number and bar start at the same x, so comparing their widths is enough to show
                // that the bar reaches under the whole number.
                QCOMPARE(number->x(), support::windows().reduceExtend.fractionBarsLabel->x());
                QVERIFY(QFontMetrics(number->font()).horizontalAdvance(number->text()) <= bar);
            }
            // The reducing rows leave this column empty, because the label is hidden in that mode.
            if (!shownFactor.isEmpty()) {
                QCOMPARE(support::windows().reduceExtend.extensionFactorLabel->text(), shownFactor);
                QVERIFY(support::windows().reduceExtend.extensionFactorLabel->width() >=
                        support::windows().reduceExtend.extensionFactorLabel->sizeHint().width());
                // Both positions are taken within the window's layout: the factor has to end
                // before the answer's edit begins and, below, start behind the end of the first
                // bar. The widest case is "(1000)".
                QVERIFY(support::windows().reduceExtend.extensionFactorLabel->geometry().right() <
                        support::windows().reduceExtend.numeratorEdit->x());
                QVERIFY(support::windows().reduceExtend.extensionFactorLabel->geometry().left() >
                        support::windows().reduceExtend.fractionBarsLabel->x() + bar);
            }
        }));
    }
};

// This macro creates the QApplication that the windows, fonts and labels need before
// initTestCase() starts the program.
QTEST_MAIN(TestReduceExtend)
#include "test_reduceextend.moc"
