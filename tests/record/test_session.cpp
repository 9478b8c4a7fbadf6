// SPDX-License-Identifier: GPL-3.0-or-later
// The session through which the drills count and log: the order of a wrong
// answer's line and its count, seen when the count cannot be made.

#include "tests/support/app.h"

#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "record/session.h"
#include "runtime/conversion.h"
#include "shell/forms.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        support::startProgram();
        QVERIFY(LearnerSession);
    }

    void verdictCountAndLine_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("right");
        QTest::newRow("Addieren, right") << int(ScoreRow::Addition) << true;
        QTest::newRow("Addieren, wrong") << int(ScoreRow::Addition) << false;
        QTest::newRow("Kürzen, right") << int(ScoreRow::Reducing) << true;
        QTest::newRow("Umrechnungen, wrong") << int(ScoreRow::UnitConversion) << false;
    }
    // One call shows the verdict, counts it in its column and logs a wrong
    // answer only; the line is not even made for a right one.
    void verdictCountAndLine() {
        QFETCH(int, row);
        QFETCH(bool, right);
        QLabel verdict;
        const int column = right ? 2 : 3;
        const int before = support::score(column, row);
        const int otherBefore = support::score(right ? 3 : 2, row);
        const QString listBefore = Form5->errorListEdit->toPlainText();
        const QString line = QStringLiteral("3+4  Falsch: 8   Richtig: 7");
        int made = 0;
        LearnerSession->judge(&verdict, ScoreRow(row), right, [&] {
            ++made;
            return line;
        });
        QCOMPARE(verdict.text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                       : QStringLiteral("Das Ergebnis ist falsch"));
        QCOMPARE(support::score(column, row), before + 1);
        QCOMPARE(support::score(right ? 3 : 2, row), otherBefore);
        QCOMPARE(made, right ? 0 : 1);
        const QString list = Form5->errorListEdit->toPlainText();
        if (right)
            QCOMPARE(list, listBefore);
        else
            QCOMPARE(list, listBefore.isEmpty() ? line : listBefore + u'\n' + line);
    }

    void lineAndFailedCount_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("lineFirst");
        QTest::newRow("Addieren") << int(ScoreRow::Addition) << true;
        QTest::newRow("Subtrahieren") << int(ScoreRow::Subtraction) << true;
        QTest::newRow("Geschickt R.") << int(ScoreRow::CleverAddition) << true;
        QTest::newRow("Umrechnungen") << int(ScoreRow::UnitConversion) << false;
        QTest::newRow("Kürzen") << int(ScoreRow::Reducing) << false;
        QTest::newRow("Erweitern") << int(ScoreRow::Extending) << false;
    }
    // The arithmetic drills log a wrong answer before they count it, the
    // fraction and unit drills after: a count that fails keeps the line of
    // the first and drops that of the second.
    void lineAndFailedCount() {
        QFETCH(int, row);
        QFETCH(bool, lineFirst);
        const QString kept = Form4->scoreGrid->cellText(3, row);
        Form4->scoreGrid->setCellText(3, row, QStringLiteral("viele"));
        const QString line = QStringLiteral("Zeile von Zeile %1").arg(row);
        QLabel verdict;
        QVERIFY_THROWS_EXCEPTION(
            ConversionError,
            LearnerSession->judge(&verdict, ScoreRow(row), false, [&] { return line; }));
        Form4->scoreGrid->setCellText(3, row, kept);
        QCOMPARE(verdict.text(), QStringLiteral("Das Ergebnis ist falsch"));
        QCOMPARE(Form5->errorListEdit->toPlainText().endsWith(line), lineFirst);
    }
};

QTEST_MAIN(TestSession)
#include "test_session.moc"
