// SPDX-License-Identifier: GPL-3.0-or-later
// The plain rules of the fraction drills, without a window.

#include "drills/fractions/comparedrill.h"
#include "drills/fractions/reduceextend.h"
#include "runtime/conversion.h"

#include <QTest>

namespace {

// "right", "wrong", or the text the conversion error names.
template <class Judge> QString outcomeOf(Judge judge) {
    // Folding the three possible results into one text lets a data row name its outcome in a
    // single column. Other exception types are not caught and would fail the test.
    try {
        return judge() ? QStringLiteral("right") : QStringLiteral("wrong");
    } catch (const ConversionError& e) {
        return QStringLiteral("error ") + e.message();
    }
}

// The offending text is quoted exactly as typed, blanks included, so "2 " appears with its blank
// inside the quotation marks.
QString conversionError(const QString& text) {
    return QStringLiteral("error „%1“ ist keine gültige Ganzzahl.").arg(text);
}

} // namespace

// These tests call the rules directly with numbers and texts, so the rows can include input that
// is awkward to reach by scripted draws.
class TestFractionRules : public QObject {
    Q_OBJECT
private slots:
    // The first three columns go in, the last three are expected. The factor grows by whatever is
    // taken out of the fraction: 12/18 with factor 1 loses 6 and ends as 2/3 with factor 6.
    void reduceToLowestTerms_data() {
        // clang-format off
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("lowestNumerator");
        QTest::addColumn<int>("lowestDenominator");
        QTest::addColumn<int>("fullFactor");
        QTest::newRow("12/18") << 12 << 18 << 1 << 2 << 3 << 6;
        // The fraction loses 4, and the 3 already there is multiplied by it: 3 times 4 is 12.
        QTest::newRow("base 4/8 by 3 reduces by 12") << 4 << 8 << 3 << 1 << 2 << 12;
        QTest::newRow("8/12 by 1") << 8 << 12 << 1 << 2 << 3 << 4;
        // 16 is 2 to the fourth, so taking each prime out once would stop at 8/32.
        QTest::newRow("a prime power, divided repeatedly") << 16 << 64 << 1 << 1 << 4 << 16;
        QTest::newRow("36/48, two primes") << 36 << 48 << 5 << 3 << 4 << 60;
        QTest::newRow("numerator larger than denominator") << 6 << 3 << 1 << 2 << 1 << 3;
        QTest::newRow("equal terms") << 7 << 7 << 2 << 1 << 1 << 14;
        QTest::newRow("coprime stays") << 5 << 7 << 3 << 5 << 7 << 3;
        QTest::newRow("one, nothing to take out") << 1 << 1 << 9 << 1 << 1 << 9;
        // 14 times 498 is 6972 and 14 times 499 is 6986. The neighbours 498 and 499 share no
        // divisor, so nothing more can come out.
        QTest::newRow("largest reducing task") << 6972 << 6986 << 1 << 498 << 499 << 14;
        // clang-format on
    }
    void reduceToLowestTerms() {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, factor);
        // The fields are filled in the order numerator, denominator, factor, and the call changes
        // the task in place.
        reduceextend::Task task{numerator, denominator, factor};
        reduceextend::reduceToLowestTerms(task);
        // QTEST compares with the column of that name in the current row, so the expected values
        // need no QFETCH.
        QTEST(task.numerator, "lowestNumerator");
        QTEST(task.denominator, "lowestDenominator");
        QTEST(task.factor, "fullFactor");
    }

    // The task 2/3 with the full factor 6. The texts are read in order and the
    // first mismatch decides, so a later bad text raises nothing.
    void reducedRight_data() {
        // clang-format off
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("right") << "2" << "3" << "6" << "right";
        // Blanks and tabs are accepted in front of a number but not behind it, as the row with the
        // trailing blank shows.
        QTest::newRow("leading blanks are skipped") << " 2" << "\t3" << "6" << "right";
        QTest::newRow("explicit plus sign") << "+2" << "3" << "6" << "right";
        QTest::newRow("wrong factor") << "2" << "3" << "2" << "wrong";
        QTest::newRow("half reduced") << "6" << "9" << "2" << "wrong";
        // The "x" texts would raise a conversion error if they were read, so the plain verdict
        // proves that reading stopped at the numerator.
        QTest::newRow("wrong numerator, the rest is not read") << "5" << "x" << "x" << "wrong";
        QTest::newRow("wrong denominator, the factor is not read") << "2" << "4" << "" << "wrong";
        QTest::newRow("right fraction, empty factor") << "2" << "3" << "" << conversionError("");
        QTest::newRow("right fraction, factor in words")
            << "2" << "3" << "sechs" << conversionError("sechs");
        QTest::newRow("trailing blank") << "2 " << "3" << "6" << conversionError("2 ");
        QTest::newRow("decimal comma") << "2" << "3,0" << "6" << conversionError("3,0");
        // 4294967298 is 2 to the 32nd plus 2. Cut down to 32 bits it would be 2, the right
        // numerator, so this row separates an error from a silent wrap.
        QTest::newRow("beyond 32 bits")
            << "4294967298" << "3" << "6" << conversionError("4294967298");
        // clang-format on
    }
    void reducedRight() {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, factor);
        QFETCH(QString, outcome);
        // The call is wrapped in a lambda so that a conversion error is thrown inside the try
        // block of outcomeOf. The task passed in is already reduced and holds the expected answer
        // itself.
        QCOMPARE(outcomeOf([&] {
                     return reduceextend::reducedRight(numerator, denominator, factor, {2, 3, 6});
                 }),
                 outcome);
    }

    // 2/5 by 3: only 6/15 is right.
    void extendedRight_data() {
        // clang-format off
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("6/15") << "6" << "15" << "right";
        QTest::newRow("the shown fraction") << "2" << "5" << "wrong";
        // 12/30 has the value of 2/5, but it is extended by 6 and not by the required 3.
        QTest::newRow("an equivalent fraction") << "12" << "30" << "wrong";
        QTest::newRow("numerator and denominator swapped") << "15" << "6" << "wrong";
        QTest::newRow("wrong numerator, the denominator is not read") << "7" << "x" << "wrong";
        QTest::newRow("right numerator, bad denominator") << "6" << "15x" << conversionError("15x");
        QTest::newRow("bad numerator") << "sechs" << "15" << conversionError("sechs");
        // clang-format on
    }
    void extendedRight() {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, outcome);
        QCOMPARE(outcomeOf([&] {
                     // Here the task holds the fraction as shown and the factor; the expected
                     // answer is their product, 2 times 3 over 5 times 3.
                     return reduceextend::extendedRight(numerator, denominator, {2, 5, 3});
                 }),
                 outcome);
    }

    // Exact halves go to the even neighbour.
    void half_data() {
        // clang-format off
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("half");
        // 0.5 goes to 0, 1.5 to 2, 2.5 to 2 and 3.5 to 4. Always rounding halves up would fail for
        // 1, 5, 9, 25 and 81; always cutting them off would fail for 3, 7, 15 and 27.
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("3") << 3 << 2;
        QTest::newRow("5") << 5 << 2;
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("9") << 9 << 4;
        QTest::newRow("15") << 15 << 8;
        QTest::newRow("25") << 25 << 12;
        QTest::newRow("27") << 27 << 14;
        QTest::newRow("81") << 81 << 40;
        // clang-format on
    }
    void half() {
        QFETCH(int, denominator);
        QTEST(comparedrill::half(denominator), "half");
    }
};

// No widget is created, so an application object without a GUI is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(TestFractionRules)
#include "test_fractionrules.moc"
