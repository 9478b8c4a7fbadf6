// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime's number reading and writing, rounding and random draws.

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "runtime/rounding.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

// Checks how the runtime parses and formats numbers, rounds halves and draws random integers. Qt
// Test calls each slot ending in _data first to fill a table, then runs the slot of the same name
// once per row, which fetches its cells by column name. Expected values sit in the tables, so a
// new case is usually just a new row. Two pieces of state outlive a single call: the default
// QLocale, which some tests switch to German, and the random script, which the last test clears
// before it draws.
class TestRuntime : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each row, failed ones included, so a German locale cannot leak into
    // the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Leading blanks and one sign may precede the digits, but nothing may follow them. Rows marked
    // invalid carry a 0 that is never compared.
    void strictInteger_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "35" << true << 35;
        QTest::newRow("field of four") << "  35" << true << 35;
        QTest::newRow("leading tab") << "\t7" << true << 7;
        QTest::newRow("plus sign") << "+12" << true << 12;
        QTest::newRow("minus sign") << "-42" << true << -42;
        QTest::newRow("blanks then sign") << "  -0" << true << 0;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // The literal 2147483648 does not fit an int, so negating it would give a wider type than
        // the int column takes.
        QTest::newRow("smallest") << "-2147483648" << true << std::numeric_limits<int>::min();
        QTest::newRow("one too large") << "2147483648" << false << 0;
        QTest::newRow("very long") << "99999999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("trailing line break") << "12\n" << false << 0;
        // With 21 characters this still fits, so length alone must not decide that a number is too
        // large.
        QTest::newRow("leading zeros") << "000000000002147483647" << true << 2147483647;
        QTest::newRow("decimal comma") << "12,0" << false << 0;
        QTest::newRow("decimal point") << "12.0" << false << 0;
        QTest::newRow("letter") << "1a" << false << 0;
        QTest::newRow("two signs") << "--1" << false << 0;
        QTest::newRow("sign after blank") << "- 1" << false << 0;
        // Unicode gives this character and the next row's a digit value, so a parser relying on
        // that would read 22 and 3.
        QTest::newRow("superscript two") << QString::fromUtf8("2²") << false << 0;
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("٣") << false << 0;
        // clang-format on
    }
    void strictInteger() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        if (valid) {
            QCOMPARE(parseIntStrict(text), value);
            return;
        }
        try {
            parseIntStrict(text);
            QFAIL("no conversion error");
        } catch (const ConversionError& e) {
            // The message has to quote the input unchanged: "12 " keeps its trailing blank, and
            // the empty text shows as two adjacent quotation marks.
            QVERIFY2(e.message().contains(QStringLiteral("„") + text + QStringLiteral("“")),
                     qPrintable(e.message()));
        }
    }

    // Unreadable text gives 0.0 instead of an exception, so a caller cannot tell it from a real
    // zero. One bad character spoils the whole text: "3.25 " reads as 0, not as 3.25.
    void lenientReal_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "12" << 12.0;
        QTest::newRow("point") << "3.25" << 3.25;
        QTest::newRow("trailing zero") << "3.250" << 3.25;
        QTest::newRow("plus") << "+3.25" << 3.25;
        QTest::newRow("minus") << "-28" << -28.0;
        QTest::newRow("leading blank") << " 3.25" << 3.25;
        QTest::newRow("leading tab") << "\t3.25" << 3.25;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("exponent sign") << "325E-2" << 3.25;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("comma") << "3,25" << 0.0;
        QTest::newRow("trailing blank") << "3.25 " << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("exponent without digits") << "1e" << 0.0;
        QTest::newRow("exponent without mantissa") << "e5" << 0.0;
        QTest::newRow("letters") << "zwölf" << 0.0;
        QTest::newRow("hex") << "0x10" << 0.0;
        // The largest double is about 1.8e308; a value beyond it must read as 0, not as infinity.
        QTest::newRow("overflow") << "1e400" << 0.0;
        QTest::newRow("underflow") << "1e-400" << 0.0;
        // Small but representable values keep their value instead of reading as 0.
        QTest::newRow("subnormal") << "1e-320" << 1e-320;
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("inf") << "inf" << 0.0;
        // clang-format on
    }
    void lenientReal() {
        QFETCH(QString, text);
        QFETCH(double, value);
        // QCOMPARE tolerates a tiny relative difference between doubles, but an expected 0.0
        // matches only zero, and the subnormal row still fails if it reads as 0.
        QCOMPARE(parseRealLenient(text), value);
    }

    void pointThenSystem_data() {
        // clang-format off
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("de 45") << true << "45" << true << 45.0;
        QTest::newRow("de 45,0") << true << "45,0" << true << 45.0;
        QTest::newRow("de 45.0") << true << "45.0" << true << 45.0;
        QTest::newRow("de 4,5e1") << true << "4,5e1" << true << 45.0;
        QTest::newRow("de leading blank") << true << " 4,5" << true << 4.5;
        // Either separator works alone under the German locale, but neither reading accepts both
        // in one text.
        QTest::newRow("de point and comma") << true << "4.5,0" << false << 0.0;
        QTest::newRow("de empty") << true << "" << false << 0.0;
        QTest::newRow("de letters") << true << "abc" << false << 0.0;
        QTest::newRow("de trailing blank") << true << "45 " << false << 0.0;
        QTest::newRow("C 45.0") << false << "45.0" << true << 45.0;
        QTest::newRow("C 45,0") << false << "45,0" << false << 0.0;
        // clang-format on
    }
    void pointThenSystem() {
        QFETCH(bool, german);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        // The locale has to be set before parsing, because the same "45,0" is valid in German and
        // refused under C.
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        if (valid) {
            QCOMPARE(parseRealPointThenSystem(text), value);
            return;
        }
        QVERIFY_THROWS_EXCEPTION(ConversionError, parseRealPointThenSystem(text));
    }

    void numberText_data() {
        // clang-format off
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("point");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative") << -3.5 << "-3.5";
        QTest::newRow("quarter") << 3.25 << "3.25";
        QTest::newRow("small") << 0.0351 << "0.0351";
        QTest::newRow("double product") << 0.1 * 0.3 << "0.03";
        QTest::newRow("shifted") << 8.61 * 10 << "86.1";
        QTest::newRow("large whole") << 3000000000.0 << "3000000000";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        // Only fifteen significant digits are kept, so the final 56 rounds to 6, and the exponent
        // is written without a plus sign.
        QTest::newRow("sixteen digits") << 1234567890123456.0 << "1.23456789012346E15";
        QTest::newRow("smallest fixed") << 0.00001 << "0.00001";
        QTest::newRow("below fixed") << 0.0000007 << "7E-7";
        QTest::newRow("rounding to 15") << 2.0 / 3.0 << "0.666666666666667";
        // clang-format on
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, point);
        QCOMPARE(formatRealWithPoint(value), point);
        // From here formatReal must write a comma, while formatRealWithPoint, called again below,
        // must not follow the locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QString comma = point;
        comma.replace(u'.', u',');
        QCOMPARE(formatReal(value), comma);
        QCOMPARE(formatRealWithPoint(value), point);
    }

    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would pass
    // 1.5 and 3.5 but fail 0.5 and 2.5.
    void roundingHalvesToEven_data() {
        // clang-format off
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("-1.5") << -1.5 << qint64(-2);
        QTest::newRow("2.4999") << 2.4999 << qint64(2);
        QTest::newRow("415.5") << 415.5 << qint64(416);
        QTest::newRow("277.5") << 277.5 << qint64(278);
        // clang-format on
    }
    void roundingHalvesToEven() {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(roundHalfEven(value), rounded);
    }

    void randomRangeAndScript() {
        // A leftover script would supply the draws below in place of the generator.
        randomscript::clear();
        // An empty or negative range yields 0 and must not fail.
        QCOMPARE(randomBelow(0), 0);
        QCOMPARE(randomBelow(-3), 0);
        bool seen[7] = {};
        // With even draws, the chance that 2000 of them miss one of the seven values is below 1 in
        // 10^130.
        for (int i = 0; i < 2000; ++i) {
            const int v = randomBelow(7);
            QVERIFY(v >= 0 && v < 7);
            seen[v] = true;
        }
        for (bool s : seen)
            QVERIFY(s);
        randomscript::set({3, 12, -1});
        // Seeding after the script is set must not displace it: the next draw still has to be 3.
        seedRandomFromClock();
        QCOMPARE(randomBelow(10), 3);
        QCOMPARE(randomBelow(10), 2); // taken modulo the range
        // The scripted -1 wraps to 9, whereas the plain C++ remainder -1 % 10 would give -1,
        // outside the range.
        QCOMPARE(randomBelow(10), 9);
        QCOMPARE(randomscript::remaining(), 0);
        // Only the three scripted draws are listed, not the earlier ones. The outer parentheses
        // keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(randomscript::requested(), (std::vector<int>{10, 10, 10}));
    }
};

// Creates no GUI application, so this test runs without a display.
QTEST_GUILESS_MAIN(TestRuntime)
#include "test_runtime.moc"
