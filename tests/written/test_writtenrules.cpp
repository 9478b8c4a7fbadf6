// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the squared sheet without its window: drawing the tasks, the
// task row, the comma shift, judging row 1 and reading the result row.

#include "drills/written/decimaldivision.h"
#include "drills/written/multiplesubtraction.h"
#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <QTest>

namespace {

// Quotient and divisor as the task draws them: w / 10, or w / 10 / 10.
double drawn(int w, int places) {
    // Divides by ten twice rather than once by a hundred, because the two can differ in the last
    // bit: drawn(7, 2) gives a double just below 0.07. Any places value other than 1 counts as
    // two.
    return places == 1 ? w / 10.0 : (w / 10.0) / 10.0;
}

// Builds a task from whole numbers, so divisionTask(123, 1, 7, 1) is 12.3 and 0.7 with the
// dividend 8.61.
decimaldivision::Task divisionTask(int quotient, int quotientPlaces, int divisor,
                                   int divisorPlaces) {
    decimaldivision::Task task;
    task.quotient = drawn(quotient, quotientPlaces);
    task.divisor = drawn(divisor, divisorPlaces);
    // The product keeps its double rounding error on purpose; the cell and shift tests rely on it.
    task.dividend = task.quotient * task.divisor;
    return task;
}

// A row of the sheet from column 0, empty cells up to the given width.
QStringList sheetRow(const QStringList& cells, int width) {
    // Pads a copy at the end. A row already longer than width is returned whole, never cut.
    QStringList row = cells;
    while (row.size() < width)
        row << QString();
    return row;
}

} // namespace

// QTest stores column values by meta type, so this must stand at global scope and ahead of the
// addColumn and QFETCH that use Task.
Q_DECLARE_METATYPE(decimaldivision::Task)

class TestWrittenRules : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every data row, also after a failed one, so leftover scripted draws
    // cannot reach the next row.
    void cleanup() { randomscript::clear(); }

    // Each group of four draws is the quotient less 1, its places, the divisor, its places. {122,
    // 0, 7, 0} gives 123 and 7, hence 12.3 and 0.7; a places draw of 1 means two places. The
    // ranges are exclusive upper bounds.
    void drawTask_data() {
        // clang-format off
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<std::vector<int>>("ranges");
        QTest::newRow("one place each") << std::vector<int>{122, 0, 7, 0} << "12.3"
                                        << "0.7" << std::vector<int>{999, 2, 40, 2};
        QTest::newRow("two places each") << std::vector<int>{26, 1, 13, 1} << "0.27"
                                         << "0.13" << std::vector<int>{999, 2, 40, 2};
        QTest::newRow("largest") << std::vector<int>{998, 0, 39, 0} << "99.9"
                                 << "3.9" << std::vector<int>{999, 2, 40, 2};
        // Divisor draw 0 throws away the whole group, quotient included: 41 and 20 then give 4.2
        // and 2. The ranges are therefore requested twice.
        QTest::newRow("divisor 0 is drawn again")
            << std::vector<int>{122, 0, 0, 1, 41, 0, 20, 0} << "4.2"
            << "2" << std::vector<int>{999, 2, 40, 2, 999, 2, 40, 2};
        // clang-format on
    }
    void drawTask() {
        QFETCH(std::vector<int>, draws);
        QFETCH(QString, quotient);
        QFETCH(QString, divisor);
        QFETCH(std::vector<int>, ranges);
        // The script must be set before drawTask, which takes its numbers from it.
        randomscript::set(draws);
        const decimaldivision::Task task = decimaldivision::drawTask();
        QCOMPARE(formatRealWithPoint(task.quotient), quotient);
        QCOMPARE(formatRealWithPoint(task.divisor), divisor);
        QCOMPARE(task.dividend, task.quotient * task.divisor);
        // Comparing the whole list of requested ranges also catches an extra, missing or reordered
        // draw that happens to give the same task.
        QCOMPARE(randomscript::requested(), ranges);
    }

    void taskCells_data() {
        // clang-format off
        QTest::addColumn<double>("dividend");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<QStringList>("cells");
        // Passes on only dividend and divisor; the quotient is what the pupil has to find.
        const auto add = [](const char* name, const decimaldivision::Task& task,
                            const QStringList& cells) {
            QTest::newRow(name) << task.dividend << task.divisor << cells;
        };
        // One digit to a cell, with the comma sharing the cell of the digit before it; colon and
        // equals sign get cells of their own.
        add("8.61 : 0.7", divisionTask(123, 1, 7, 1), {"8,", "6", "1", ":", "0,", "7", "="});
        add("whole divisor", divisionTask(42, 1, 20, 1), {"8,", "4", ":", "2", "="});
        add("dividend below 1", divisionTask(27, 2, 13, 2),
            {"0,", "0", "3", "5", "1", ":", "0,", "1", "3", "="});
        // the double product is 0.030000000000000002
        add("last-place error hidden", divisionTask(1, 1, 3, 1),
            {"0,", "0", "3", ":", "0,", "3", "="});
        add("largest", divisionTask(999, 1, 39, 1),
            {"3", "8", "9,", "6", "1", ":", "3,", "9", "="});
        // 0.5 * 2 is 1, written without a comma or a trailing zero.
        add("whole dividend", divisionTask(5, 1, 20, 1), {"1", ":", "2", "="});
        // clang-format on
    }
    void taskCells() {
        QFETCH(double, dividend);
        QFETCH(double, divisor);
        QFETCH(QStringList, cells);
        QCOMPARE(decimaldivision::taskCells(dividend, divisor), cells);
    }

    // The shift is the number of decimal places the divisor needs to become whole.
    void shiftCount_data() {
        // clang-format off
        QTest::addColumn<double>("divisor");
        QTest::addColumn<int>("shift");
        QTest::newRow("whole") << drawn(20, 1) << 0;
        QTest::newRow("tenths") << drawn(7, 1) << 1;
        QTest::newRow("hundredths") << drawn(25, 2) << 2;
        // The double lies just below 0.07, so cutting off digits instead of rounding would
        // miscount here.
        QTest::newRow("hundredths below 0.1") << drawn(7, 2) << 2;
        // 30 / 10 / 10 is 0.3: the zero in the hundredths does not count, so one place is enough.
        QTest::newRow("tenths written with hundredths") << drawn(30, 2) << 1;
        // clang-format on
    }
    void shiftCount() {
        QFETCH(double, divisor);
        QFETCH(int, shift);
        QCOMPARE(decimaldivision::shiftCount(divisor), shift);
    }

    void signPositions() {
        // A sign counts only when it fills its cell, so "7=" is passed over, and the first match
        // wins: colon at 2 rather than 4, equals sign at 3 rather than 5.
        const QStringList row = sheetRow({"8", "7=", ":", "=", ":", "="}, 20);
        QCOMPARE(decimaldivision::colonColumn(row), 2);
        QCOMPARE(decimaldivision::equalsColumn(row), 3);
        QCOMPARE(decimaldivision::equalsColumn(sheetRow({}, 20)), -1);
        QCOMPARE(decimaldivision::colonColumn(sheetRow({"8:"}, 20)), -1);
    }

    // Row 1 of the sheet judged against a task; the panel texts show the
    // expected moved task and the one the pupil wrote.
    void check_data() {
        // clang-format off
        QTest::addColumn<decimaldivision::Task>("task");
        QTest::addColumn<QStringList>("answerRow");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("entered");
        // The verdicts are compared as whole strings, so these must match the program's wording
        // exactly.
        const QString right = QStringLiteral("Das Ergebnis ist richtig");
        const QString wrong = QStringLiteral("Das Ergebnis ist falsch");
        const QString shiftRight = QStringLiteral("Die Kommaverschiebung ist richtig");
        const QString shiftWrong = QStringLiteral("Die Kommaverschiebung ist falsch");
        // 8.61 : 0.7 becomes 86.1 : 7 after a shift by one place.
        const decimaldivision::Task example = divisionTask(123, 1, 7, 1);
        QTest::newRow("the example")
            << example << QStringList{"8", "6,", "1", ":", "7", "=", "1", "2,", "3"} << right
            << shiftRight << "Verschiebung: 86.1: | 7"
            << "Eingabe:          86.1: | 7";
        QTest::newRow("several characters per cell")
            << example << QStringList{"86,1", ":", "7", "=", "12.3"} << right << shiftRight
            << "Verschiebung: 86.1: | 7"
            << "Eingabe:          86.1: | 7";
        // Filled cells are joined across the gaps: "8" and "6,1" read as 86.1, "12" and ",3" as
        // 12.3.
        QTest::newRow("empty cells skipped")
            << example << QStringList{"", "8", "", "6,1", ":", "", "7", "=", "", "12", ",3"}
            << right << shiftRight << "Verschiebung: 86.1: | 7"
            << "Eingabe:          86.1: | 7";
        // The quotient is judged as text, not as a number: 12,30 is wrong although it equals 12.3.
        // Comma and point are interchangeable, though.
        QTest::newRow("trailing zero") << example << QStringList{"86,1", ":", "7", "=", "12,30"}
                                       << wrong << shiftRight << "Verschiebung: 86.1: | 7"
                                       << "Eingabe:          86.1: | 7";
        QTest::newRow("blank after the quotient")
            << example << QStringList{"86,1", ":", "7", "=", "12.3 "} << wrong << shiftRight
            << "Verschiebung: 86.1: | 7"
            << "Eingabe:          86.1: | 7";
        // The two verdicts are independent: a right quotient stays right beside a wrong shift.
        QTest::newRow("task copied unmoved")
            << example << QStringList{"8,", "6", "1", ":", "0,", "7", "=", "12,3"} << right
            << shiftWrong << "Verschiebung: 86.1: | 7"
            << "Eingabe:          8.61: | 0.7";
        // 0.07 is 0.06999... as a double; moved, it must still read 7
        QTest::newRow("hundredths below 0.1")
            << divisionTask(1, 2, 7, 2)
            << QStringList{"0,", "0", "7", ":", "7", "=", "0,", "0", "1"} << right << shiftRight
            << "Verschiebung: 0.07: | 7"
            << "Eingabe:          0.07: | 7";
        // The divisor 2 needs no shift, so here the task copied unmoved is the right answer.
        QTest::newRow("whole divisor")
            << divisionTask(42, 1, 20, 1) << QStringList{"8,", "4", ":", "2", "=", "4,2"} << right
            << shiftRight << "Verschiebung: 8.4: | 2"
            << "Eingabe:          8.4: | 2";
        // The colon in the entered text is added even when nothing was written.
        QTest::newRow("empty row")
            << example << QStringList{} << wrong << shiftWrong << "Verschiebung: 86.1: | 7"
            << "Eingabe:          : | ";
        // Without a colon the dividend runs up to the equals sign and swallows the 7, and the
        // quotient is judged wrong although 12,3 is there.
        QTest::newRow("no colon") << example << QStringList{"8", "6,", "1", "7", "=", "12,3"}
                                  << wrong << shiftWrong << "Verschiebung: 86.1: | 7"
                                  << "Eingabe:          86.17: | ";
        // "7=" is no equals sign, so everything after the colon becomes the divisor.
        QTest::newRow("equals sign shares a cell")
            << example << QStringList{"8", "6,", "1", ":", "7=", "12,3"} << wrong << shiftWrong
            << "Verschiebung: 86.1: | 7"
            << "Eingabe:          86.1: | 7=12.3";
        // The dividend takes all cells before the colon, equals sign included; the divisor stays
        // empty.
        QTest::newRow("equals before colon")
            << example << QStringList{"8", "6,", "1", "=", "7", ":", "12,3"} << wrong << shiftWrong
            << "Verschiebung: 86.1: | 7"
            << "Eingabe:          86.1=7: | ";
        // clang-format on
    }
    void check() {
        QFETCH(decimaldivision::Task, task);
        QFETCH(QStringList, answerRow);
        QFETCH(QString, quotient);
        QFETCH(QString, shift);
        QFETCH(QString, expected);
        QFETCH(QString, entered);
        const decimaldivision::Check result = decimaldivision::check(sheetRow(answerRow, 20), task);
        QCOMPARE(result.quotientVerdict, quotient);
        QCOMPARE(result.shiftVerdict, shift);
        QCOMPARE(result.expectedDividend + " | " + result.expectedDivisor, expected);
        QCOMPARE(result.enteredDividend + " | " + result.enteredDivisor, entered);
    }

    void subtractionDraw() {
        // 9999, 6331, 6331 leave no positive difference: drawn again
        randomscript::set({0, 3332, 3332, 2346, 2001, 3641});
        const multiplesubtraction::Task task = multiplesubtraction::drawTask();
        QCOMPARE(task.minuend, 12345);
        QCOMPARE(task.firstSubtrahend, 5000);
        QCOMPARE(task.secondSubtrahend, 6640);
        QCOMPARE(task.difference(), 705);
        // The subtrahend bounds follow the minuend: 9999 / 3 is 3333, 12345 / 3 is 4115.
        QCOMPARE(randomscript::requested(), (std::vector<int>{9999, 3333, 3333, 9999, 4115, 4115}));
    }

    // Columns 1 to 5 of the result row against the difference.
    void subtractionRow_data() {
        // clang-format off
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<int>("difference");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<double>("value");
        QTest::newRow("right") << QStringList{"", "", "", "7", "0", "5"} << 705 << "" << 705.0;
        // Digits are numbered from the right, the ones in column 5 being the first.
        QTest::newRow("one digit wrong")
            << QStringList{"", "", "", "7", "3", "5"} << 705 << "Fehler 2. Ziffer " << 735.0;
        QTest::newRow("first and third wrong") << QStringList{"", "", "", "8", "0", "6"} << 705
                                               << "Fehler 1. Ziffer Fehler 3. Ziffer " << 806.0;
        QTest::newRow("empty") << QStringList{} << 705
                               << "Fehler 1. Ziffer Fehler 2. Ziffer Fehler 3. Ziffer " << 0.0;
        // Only columns under a digit of the difference are checked, so the extra 1 shows up in the
        // value alone.
        QTest::newRow("extra digit in front")
            << QStringList{"", "", "1", "7", "0", "5"} << 705 << "" << 1705.0;
        // Each cell is weighted by its column: 700 + 0 + 43 = 743.
        QTest::newRow("two characters in a cell")
            << QStringList{"", "", "", "7", "0", "43"} << 705 << "Fehler 1. Ziffer " << 743.0;
        QTest::newRow("five digits")
            << QStringList{"", "1", "3", "9", "9", "9"} << 13999 << "" << 13999.0;
        // The digit check compares the cell's exact text, while the value ignores the blank.
        QTest::newRow("leading blank")
            << QStringList{"", "", "", "7", "0", " 5"} << 705 << "Fehler 1. Ziffer " << 705.0;
        QTest::newRow("outside the number ignored")
            << QStringList{"x", "", "", "7", "0", "5", "Ergebnis"} << 705 << "" << 705.0;
        // clang-format on
    }
    void subtractionRow() {
        QFETCH(QStringList, row);
        QFETCH(int, difference);
        QFETCH(QString, errors);
        QFETCH(double, value);
        QCOMPARE(multiplesubtraction::digitErrors(row, difference), errors);
        QCOMPARE(multiplesubtraction::resultValue(row), value);
    }

    // An empty cell counts as 0, but other unreadable text throws, and the message quotes that
    // cell.
    void subtractionRowNotANumber_data() {
        // clang-format off
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("offending");
        QTest::newRow("letter") << QStringList{"", "", "", "7", "x", "5"} << "x";
        QTest::newRow("lone minus") << QStringList{"", "-", "", "7", "0", "5"} << "-";
        QTest::newRow("decimal comma") << QStringList{"", "", "", "7", "0", "5,"} << "5,";
        // clang-format on
    }
    void subtractionRowNotANumber() {
        QFETCH(QStringList, row);
        QFETCH(QString, offending);
        try {
            multiplesubtraction::resultValue(row);
            // Reached only if resultValue did not throw.
            QFAIL("no conversion error");
        } catch (const ConversionError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("„") + offending + QStringLiteral("“")),
                     qPrintable(e.message()));
        }
    }
};

// Needs no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestWrittenRules)
#include "test_writtenrules.moc"
