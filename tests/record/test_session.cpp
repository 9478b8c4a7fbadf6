// SPDX-License-Identifier: GPL-3.0-or-later
// The learner record through which the drills count and log: its counts as a
// model with the table's headings, and which rows log a wrong answer, before
// or after counting it.

#include "tests/support/app.h"

#include "record/errorlistwindow.h"
#include "record/scoremodel.h"
#include "record/session.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(ScoreRow)
Q_DECLARE_METATYPE(ScoreColumn)

namespace {

// The score table's cell that shows a count.
int tableRow(ScoreRow row) {
    return static_cast<int>(row) + 1;
}
int tableColumn(ScoreColumn column) {
    return static_cast<int>(column) + 1;
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        support::startProgram();
        QVERIFY(support::mainWindow().hasWindows());
    }

    // A new model: the table's headings as header data, a 0 in every counted
    // cell and nothing in the time columns.
    void modelStartsAtZeroUnderItsHeadings() {
        const ScoreModel scores;
        const QStringList rows = {
            "Addieren",     "Subtrahieren", "Geschickt R.", "Flächenberechnungen",
            "Umrechnungen", "Kürzen",       "Erweitern"};
        const QStringList columns = {"Gesamt", "Richtig", "Falsch", "Zeit", "Zeit/Aufg."};
        QCOMPARE(scores.rowCount(), int(rows.size()));
        QCOMPARE(scores.columnCount(), int(columns.size()));
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(scores.headerData(r, Qt::Vertical).toString(), rows[r]);
        for (int c = 0; c < columns.size(); ++c)
            QCOMPARE(scores.headerData(c, Qt::Horizontal).toString(), columns[c]);
        QVERIFY(!scores.headerData(int(rows.size()), Qt::Vertical).isValid());
        QVERIFY(!scores.headerData(int(columns.size()), Qt::Horizontal).isValid());
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(scores.index(r, c).data(), QVariant(QStringLiteral("0")));
                QCOMPARE(scores.count(ScoreRow(r), ScoreColumn(c)), 0);
            }
            QVERIFY(!scores.index(r, 3).data().isValid());
            QVERIFY(!scores.index(r, 4).data().isValid());
        }
    }

    void incrementCountsOneCell_data() {
        QTest::addColumn<ScoreRow>("row");
        QTest::addColumn<ScoreColumn>("column");
        QTest::newRow("Addieren, Gesamt") << ScoreRow::Addition << ScoreColumn::Total;
        QTest::newRow("Flächenberechnungen, Richtig") << ScoreRow::Area << ScoreColumn::Right;
        QTest::newRow("Erweitern, Falsch") << ScoreRow::Extending << ScoreColumn::Wrong;
    }
    // Each count adds 1 to its own cell, tells the views of that cell alone,
    // and shows as plain digits on any desktop: 1000, not "1.000".
    void incrementCountsOneCell() {
        QFETCH(ScoreRow, row);
        QFETCH(ScoreColumn, column);
        ScoreModel scores;
        QSignalSpy changed(&scores, &QAbstractItemModel::dataChanged);
        const QModelIndex cell = scores.index(static_cast<int>(row), static_cast<int>(column));
        for (int i = 0; i < 1000; ++i)
            scores.increment(row, column);
        QCOMPARE(scores.count(row, column), 1000);
        QCOMPARE(cell.data().toString(), QStringLiteral("1000"));
        QCOMPARE(changed.size(), 1000);
        for (const QList<QVariant>& signal : changed) {
            QCOMPARE(signal.at(0).toModelIndex(), cell);
            QCOMPARE(signal.at(1).toModelIndex(), cell);
        }
        for (int r = 0; r < scores.rowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                if (scores.index(r, c) != cell)
                    QCOMPARE(scores.count(ScoreRow(r), ScoreColumn(c)), 0);
    }

    void verdictCountAndLine_data() {
        QTest::addColumn<ScoreRow>("row");
        QTest::addColumn<bool>("right");
        QTest::newRow("Addieren, right") << ScoreRow::Addition << true;
        QTest::newRow("Addieren, wrong") << ScoreRow::Addition << false;
        QTest::newRow("Kürzen, right") << ScoreRow::Reducing << true;
        QTest::newRow("Umrechnungen, wrong") << ScoreRow::UnitConversion << false;
    }
    // One call shows the verdict, counts it in its column and logs a wrong
    // answer only; the line is not even made for a right one.
    void verdictCountAndLine() {
        QFETCH(ScoreRow, row);
        QFETCH(bool, right);
        QLabel verdict;
        const int column = right ? 2 : 3;
        const int before = support::score(column, tableRow(row));
        const int otherBefore = support::score(right ? 3 : 2, tableRow(row));
        const QString listBefore = support::windows().errorList.errorListEdit->toPlainText();
        const QString line = QStringLiteral("3+4  Falsch: 8   Richtig: 7");
        int made = 0;
        support::windows().session.judge(&verdict, row, right, [&] {
            ++made;
            return line;
        });
        QCOMPARE(verdict.text(), right ? QStringLiteral("Das Ergebnis ist richtig")
                                       : QStringLiteral("Das Ergebnis ist falsch"));
        QCOMPARE(support::score(column, tableRow(row)), before + 1);
        QCOMPARE(support::score(right ? 3 : 2, tableRow(row)), otherBefore);
        QCOMPARE(made, right ? 0 : 1);
        const QString list = support::windows().errorList.errorListEdit->toPlainText();
        if (right)
            QCOMPARE(list, listBefore);
        else
            QCOMPARE(list, listBefore.isEmpty() ? line : listBefore + u'\n' + line);
    }

    void wrongAnswerLineAndCount_data() {
        QTest::addColumn<ScoreRow>("row");
        QTest::addColumn<QStringList>("heard");
        const QStringList lineFirst = {"line", "count"};
        const QStringList countFirst = {"count", "line"};
        QTest::newRow("Addieren") << ScoreRow::Addition << lineFirst;
        QTest::newRow("Subtrahieren") << ScoreRow::Subtraction << lineFirst;
        QTest::newRow("Geschickt R.") << ScoreRow::CleverAddition << lineFirst;
        QTest::newRow("Flächenberechnungen") << ScoreRow::Area << QStringList{"count"};
        QTest::newRow("Umrechnungen") << ScoreRow::UnitConversion << countFirst;
        QTest::newRow("Kürzen") << ScoreRow::Reducing << countFirst;
        QTest::newRow("Erweitern") << ScoreRow::Extending << countFirst;
    }
    // The arithmetic drills log a wrong answer before they count it, the
    // fraction and unit drills after; the area drill keeps no error list,
    // whatever line it is handed. A view of both hears it in that order.
    void wrongAnswerLineAndCount() {
        QFETCH(ScoreRow, row);
        QFETCH(QStringList, heard);
        QStringList events;
        const QMetaObject::Connection counted =
            connect(&support::windows().session.scores(), &QAbstractItemModel::dataChanged, this,
                    [&](const QModelIndex& cell) {
                        QCOMPARE(cell.row(), static_cast<int>(row));
                        QCOMPARE(cell.column(), static_cast<int>(ScoreColumn::Wrong));
                        events << QStringLiteral("count");
                    });
        const QMetaObject::Connection logged =
            connect(&support::windows().session.errorList(), &QTextDocument::contentsChanged, this,
                    [&] { events << QStringLiteral("line"); });
        const QStringList linesBefore = support::errorLines();
        const int wrongBefore = support::score(tableColumn(ScoreColumn::Wrong), tableRow(row));
        const QString line = QStringLiteral("Zeile von Zeile %1").arg(tableRow(row));
        QLabel verdict;
        support::windows().session.judge(&verdict, row, false, [&] { return line; });
        disconnect(counted);
        disconnect(logged);

        QCOMPARE(events, heard);
        QCOMPARE(support::score(tableColumn(ScoreColumn::Wrong), tableRow(row)), wrongBefore + 1);
        const QStringList lines = support::errorLines();
        QCOMPARE(lines, heard.contains(QStringLiteral("line")) ? linesBefore + QStringList{line}
                                                               : linesBefore);
    }
};

QTEST_MAIN(TestSession)
#include "test_session.moc"
