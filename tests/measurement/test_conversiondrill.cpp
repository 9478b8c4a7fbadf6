// SPDX-License-Identifier: GPL-3.0-or-later
// The unit conversion drill: exact reading and writing of decimals, the task
// draws, and the window driven through the menu and its buttons.

#include "tests/support/app.h"

#include "drills/measurement/unitconversion.h"
#include "drills/measurement/unitconversionwindow.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "runtime/random.h"

#include <QDialog>
#include <QTest>
#include <cstdlib>

using namespace unitconversion;

// Decimal has to be a registered metatype before a test table can hold it as a column and QFETCH
// can read it back. The macro specialises a Qt template, so it stands at global scope with the
// fully qualified name, ahead of the first table that uses the type.
Q_DECLARE_METATYPE(unitconversion::Decimal)

namespace {

// Area and volume tasks share this one row of the score record: the tests below open the drill
// through either menu command and compare the same row afterwards.
constexpr int ConversionRow = 5;

// Sets a scripted task through "Neu" in the open window.
void newTask(const std::vector<int>& draws) {
    // The script has to be in place before the click, because the click is what draws the task.
    // "Neu" must be showing, which holds before the first task and again after an answer has been
    // judged, but not while a task is open.
    support::script(draws);
    QVERIFY(support::click(support::windows().unitConversion.newTaskButton));
    // A leftover draw would mean that the script and the drill no longer agree on how many numbers
    // a task takes.
    QCOMPARE(randomscript::remaining(), 0);
}

// The counts of the drill's row and the number of error-list lines.
support::Record record() {
    return support::record(ConversionRow);
}

} // namespace

// The first tests call the reading, writing and drawing functions directly; the later ones go
// through the menu, type an answer and read the labels. The program is started once and lives
// through all of them, so counts and error lines pile up. Tests therefore compare with a record
// taken beforehand, or look at the last error line, and do not expect absolute counts.
class TestConversionDrill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    // Qt Test runs this after each data row as well as after each plain test. Clearing the script
    // keeps draws left over by a failed row from steering the next one.
    void cleanup() {
        support::useDesktopLocale();
        randomscript::clear();
    }

    void reading_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        // The separator is part of the row, so the outcome does not depend on the locale of the
        // machine that runs the test.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<Decimal>("value");
        const QChar point(u'.'), comma(u',');
        // Decimal::of takes an integer and a power of ten: of(45, 0) is 45 and of(-45, -1) is
        // -4.5. Several spellings must compare equal to the same value, so zeros at either end and
        // the exponent form must not affect equality.
        QTest::newRow("whole") << "45" << point << true << Decimal::of(45, 0);
        QTest::newRow("trailing zeros") << "45.000" << point << true << Decimal::of(45, 0);
        QTest::newRow("comma") << "45,0" << comma << true << Decimal::of(45, 0);
        QTest::newRow("leading zeros") << "0045" << point << true << Decimal::of(45, 0);
        QTest::newRow("exponent") << "4.5e1" << point << true << Decimal::of(45, 0);
        QTest::newRow("exponent with sign") << "4500E-2" << point << true << Decimal::of(45, 0);
        QTest::newRow("comma and exponent") << "4,5E+1" << comma << true << Decimal::of(45, 0);
        QTest::newRow("sign and blanks") << " \t+45" << point << true << Decimal::of(45, 0);
        QTest::newRow("negative") << "-4.5" << point << true << Decimal::of(-45, -1);
        // A minus sign in front of zero must not survive reading, otherwise "-0.00" would differ
        // from the default Decimal, which stands for zero.
        QTest::newRow("minus zero is zero") << "-0.00" << point << true << Decimal{};
        QTest::newRow("no integer part") << ".5" << point << true << Decimal::of(5, -1);
        QTest::newRow("no fraction digits") << "5." << point << true << Decimal::of(5, 0);
        QTest::newRow("tiny") << "0.0000007" << point << true << Decimal::of(7, -7);
        QTest::newRow("huge") << "16100000000000" << point << true << Decimal::of(161, 11);
        // The digits are held as text with a separate exponent. Here 14 digits stand before the
        // point and 19 after it, which gives the 33 digits "161", 29 zeros and "1" with exponent
        // -19. A double keeps about 16 significant digits and would lose the final 1.
        QTest::newRow("more digits than a double holds")
            << "16100000000000.0000000000000000001" << point << true
            << Decimal{false, "161" + std::string(29, '0') + "1", -19};
        // In the rows from here on the value column is only a filler, since reading() skips the
        // comparison when the text is invalid. Blanks are accepted in front of a number but not
        // behind it.
        QTest::newRow("empty") << "" << point << false << Decimal{};
        QTest::newRow("blank") << " " << point << false << Decimal{};
        QTest::newRow("trailing blank") << "45 " << point << false << Decimal{};
        QTest::newRow("other separator") << "4,5" << point << false << Decimal{};
        QTest::newRow("two separators") << "4.5.0" << point << false << Decimal{};
        QTest::newRow("exponent without digits") << "4.5e" << point << false << Decimal{};
        QTest::newRow("separator only") << "." << point << false << Decimal{};
        // A superscript two counts as a digit in Unicode but is no decimal digit, so a reader that
        // accepted such characters would fail here.
        QTest::newRow("superscript") << QStringLiteral("45²") << point << false << Decimal{};
        // clang-format on
    }
    void reading() {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(bool, valid);
        QFETCH(Decimal, value);
        const std::optional<Decimal> read = readDecimal(text, separator);
        // This comparison leaves the function on a mismatch, so the value below is dereferenced
        // only when there is one. On failure the value read is printed with a point, whatever
        // separator the row used.
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QVERIFY2(*read == value, qPrintable(format(*read, u'.')));
    }

    // Numbers must be written out in full, without an exponent: of(161, 11) becomes 161 followed
    // by eleven zeros, and of(7, -7) gets six zeros between the comma and the 7.
    void writing_data() {
        // clang-format off
        QTest::addColumn<Decimal>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << Decimal::of(45, 0) << "45";
        QTest::newRow("one decimal") << Decimal::of(45, -1) << "4,5";
        QTest::newRow("below one") << Decimal::of(7, -1) << "0,7";
        QTest::newRow("seven ten-millionths") << Decimal::of(7, -7) << "0,0000007";
        QTest::newRow("km3 in dm3") << Decimal::of(161, 11) << "16100000000000";
        // One followed by sixteen zeros needs 17 digits, more than the 15 that a double is
        // guaranteed to carry through decimal text.
        QTest::newRow("beyond 15 digits") << Decimal::of(1, 16) << "10000000000000000";
        QTest::newRow("negative") << Decimal::of(-25, -2) << "-0,25";
        // Zero has no magnitude to scale, so the exponent 5 must not turn it into "00000".
        QTest::newRow("zero") << Decimal::of(0, 5) << "0";
        // clang-format on
    }
    void writing() {
        QFETCH(Decimal, number);
        QFETCH(QString, text);
        QCOMPARE(format(number, u','), text);
    }

    // The examples of the drill, each from its scripted draws: base number,
    // scale, given unit, target unit.
    void tasks_data() {
        // clang-format off
        QTest::addColumn<bool>("area");
        // The rows bear out this pattern: the first draw plus one is the base number, and the
        // second picks a factor of 1, 10 or 0.1. The last two are zero-based unit positions, from
        // the largest unit to the smallest. Converting to a smaller unit shows base times factor;
        // converting to a larger one also multiplies by 100 (area) or 1000 (volume) for each
        // position moved.
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("25 ha in m2") << true << QList<int>{24, 0, 1, 3} << "25"
                                     << "ha"
                                     << "m²"
                                     << "250000";
        // Base 45 with factor 0.1 is 4.5. The target is one position up from cm², so 4.5 is
        // multiplied by 100 and 450 is shown, while 4.5 dm² is the expected result.
        QTest::newRow("450 cm2 in dm2") << true << QList<int>{44, 2, 5, 4} << "450"
                                        << "cm²"
                                        << "dm²"
                                        << "4.5";
        QTest::newRow("km2 in m2, three steps") << true << QList<int>{999, 1, 0, 3} << "10000"
                                                << "km²"
                                                << "m²"
                                                << "10000000000";
        // Three positions up from mm² multiply by 100 three times: 1 times 0.1 times 1000000 shows
        // 100000, and the result is 0.1 m².
        QTest::newRow("mm2 in m2") << true << QList<int>{0, 2, 6, 3} << "100000"
                                   << "mm²"
                                   << "m²"
                                   << "0.1";
        QTest::newRow("3 km3 in m3") << false << QList<int>{2, 0, 0, 1} << "3"
                                     << "km³"
                                     << "m³"
                                     << "3000000000";
        // The multiplier follows the positions moved, not the real ratio of the units. From m³ to
        // km³ is one position, so 7 times 0.1 times 1000 shows 700, although the units differ by a
        // factor of 10^9; hence the tiny result.
        QTest::newRow("700 m3 in km3") << false << QList<int>{6, 2, 1, 0} << "700"
                                       << "m³"
                                       << "km³"
                                       << "0.0000007";
        QTest::newRow("16.1 km3 in dm3") << false << QList<int>{160, 2, 0, 2} << "16.1"
                                         << "km³"
                                         << "dm³"
                                         << "16100000000000";
        // The label of the cubic decimetre depends on its role: "dm3" when it is given, "dm³" when
        // it is the target. That is why the task is checked through two label functions.
        QTest::newRow("dm3 given") << false << QList<int>{99, 1, 2, 3} << "1000"
                                   << "dm3"
                                   << "cm³"
                                   << "1000000";
        QTest::newRow("dm3 in km3") << false << QList<int>{0, 2, 2, 0} << "100000"
                                    << "dm3"
                                    << "km³"
                                    << "0.0000001";
        QTest::newRow("mm3 in dm3") << false << QList<int>{999, 1, 4, 2} << "10000000000"
                                    << "mm³"
                                    << "dm³"
                                    << "10000";
        // clang-format on
    }
    void tasks() {
        QFETCH(bool, area);
        QFETCH(QList<int>, draws);
        QFETCH(QString, shown);
        QFETCH(QString, given);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        // The script interface takes a std::vector while the table column is a QList, hence the
        // copy.
        support::script(std::vector<int>(draws.begin(), draws.end()));
        const Family family = area ? Family::Area : Family::Volume;
        const Task task = drawTask(family);
        QCOMPARE(randomscript::remaining(), 0);
        // Numbers are compared as text with a point, so these rows hold on a desktop that writes a
        // comma too.
        QCOMPARE(format(task.shown, u'.'), shown);
        QCOMPARE(givenLabel(family, task.given), given);
        QCOMPARE(targetLabel(family, task.target), target);
        QCOMPARE(format(task.expected, u'.'), expected);
    }

    // The target unit is drawn again until it differs from the given one and
    // lies within three (area) or two (volume) steps of it.
    void targetRedrawnUntilNearEnough_data() {
        // clang-format off
        QTest::addColumn<bool>("area");
        QTest::addColumn<QList<int>>("draws");
        // The expected target is counted from one, while the draws are counted from zero: an
        // accepted draw of 3 gives target 4.
        QTest::addColumn<int>("target");
        QTest::newRow("area: same, 5, 4 steps, then 3")
            << true << QList<int>{0, 0, 0, 0, 5, 4, 3} << 4;
        QTest::newRow("area: from mm2 up four, then three")
            << true << QList<int>{0, 0, 6, 2, 3} << 4;
        // Draw 3 is too far from position 0 and draw 0 repeats the given unit, so 2 is accepted as
        // target 3.
        QTest::newRow("volume: 3 steps, then 2") << false << QList<int>{0, 0, 0, 3, 0, 2} << 3;
        QTest::newRow("volume: from mm3 up three, then two")
            << false << QList<int>{0, 0, 4, 1, 2} << 3;
        // clang-format on
    }
    void targetRedrawnUntilNearEnough() {
        QFETCH(bool, area);
        QFETCH(QList<int>, draws);
        QFETCH(int, target);
        support::script(std::vector<int>(draws.begin(), draws.end()));
        const Task task = drawTask(area ? Family::Area : Family::Volume);
        // An empty script shows that the redrawing went on to the last number and stopped there.
        // Accepting a rejected unit early would leave draws behind.
        QCOMPARE(randomscript::remaining(), 0);
        QCOMPARE(task.target, target);
    }

    // Over many real draws: one to three steps for area, one or two for
    // volume, and the widest conversions do occur.
    void stepLimitsOverManyDraws() {
        // Without a script the draws come from the real generator, so this test checks limits and
        // does not expect particular tasks.
        randomscript::clear();
        for (const Family family : {Family::Area, Family::Volume}) {
            const int farthest = family == Family::Area ? 3 : 2;
            bool widestSeen = false;
            for (int i = 0; i < 5000; ++i) {
                const Task task = drawTask(family);
                const int steps = std::abs(task.target - task.given);
                QVERIFY(task.given >= 1 && task.given <= unitCount(family));
                QVERIFY(task.target >= 1 && task.target <= unitCount(family));
                QVERIFY(steps >= 1 && steps <= farthest);
                // Unit 1 is the largest unit, so the widest conversion looked for is 1 to 4 for
                // area and 1 to 3 for volume. Without this check, a limit set too tight would
                // still pass the range checks above.
                widestSeen = widestSeen || (task.given == 1 && task.target == 1 + farthest);
            }
            QVERIFY(widestSeen);
        }
    }

    // The menu sets the caption and the buttons only; "Neu" shows a task.
    void areaTaskThroughTheMenu() {
        // The record is taken before the menu command, so that whatever the visit adds to the row
        // shows up in the comparison at the end.
        const support::Record before = record();
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAreaConversion, [&](QDialog*) {
            QCOMPARE(support::windows().unitConversion.windowTitle(),
                     QStringLiteral("Flächenumrechnungen"));
            QVERIFY(support::windows().unitConversion.newTaskButton->isVisible());
            // Exactly one of the two buttons is expected at a time: "Prüfen" while a task is open,
            // "Neu" otherwise.
            QVERIFY(!support::windows().unitConversion.checkButton->isVisible());
            newTask({44, 2, 5, 4});
            QCOMPARE(support::windows().unitConversion.givenNumberLabel->text(),
                     QStringLiteral("450"));
            QCOMPARE(support::windows().unitConversion.givenUnitLabel->text(),
                     QStringLiteral("cm²"));
            QCOMPARE(support::windows().unitConversion.targetUnitLabel->text(),
                     QStringLiteral("dm²"));
            QCOMPARE(support::windows().unitConversion.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis wenn nötig mit Punkt oder Komma eingeben!"));
            QVERIFY(support::windows().unitConversion.answerEdit->text().isEmpty());
            QVERIFY(!support::windows().unitConversion.newTaskButton->isVisible());
            QVERIFY(support::windows().unitConversion.checkButton->isVisible());
            // The expected result is 4.5, so 45 is a slip by one decimal place that reads as a
            // valid number and is judged, not reported.
            support::typeInto(support::windows().unitConversion.answerEdit, QStringLiteral("45"));
            QVERIFY(support::click(support::windows().unitConversion.checkButton));
            QCOMPARE(support::windows().unitConversion.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis ist falsch"));
            QCOMPARE(support::windows().unitConversion.correctionLabel->text(),
                     support::onDesktop(QStringLiteral("Richtig wäre: 4.5 dm²")));
            QVERIFY(support::windows().unitConversion.newTaskButton->isVisible());
            QVERIFY(!support::windows().unitConversion.checkButton->isVisible());
        }));
        // The record is compared after the window has been left. afterTask derives the expected
        // record from the earlier one and the verdict.
        QCOMPARE(record(), support::afterTask(before, support::Verdict::Wrong));
        // Texts that contain a decimal fraction go through onDesktop, because the separator shown
        // depends on the desktop.
        QCOMPARE(support::errorLines().last(),
                 support::onDesktop(
                     QStringLiteral("Aufg.: 450 cm²   Fehler: 45 dm²   Richtig wäre: 4.5 dm²")));
    }

    // 4500 dm² = 45 m²: every spelling of 45 that the desktop accepts is
    // right, other numbers are wrong, and text that is no number is reported
    // without a verdict, a count or a line, leaving "Prüfen" to try again. A
    // comma is a separator only on a desktop that writes one.
    void spellingsOf45_data() {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("outcome"); // right, wrong or error
        // The typed text doubles as the row's name, so a failure names the spelling at once. It
        // has to stay within Latin-1, because that is how it is converted.
        auto row = [](const char* typed, const char* outcome) {
            QTest::newRow(typed) << QString::fromLatin1(typed) << QString::fromLatin1(outcome);
        };
        // clang-format off
        row("45", "right");
        row("45.0", "right");
        row("45.000", "right");
        row("+45", "right");
        row(" 45", "right");
        row("045", "right");
        row("4.5e1", "right");
        row("4500E-2", "right");
        row("450", "wrong");
        row("4.5", "wrong");
        row("0", "wrong");
        row("-45", "wrong");
        // Off by only 0.00001 and still wrong: the comparison is exact and has no tolerance.
        row("45.00001", "wrong");
        row("45 ", "error");
        row("", "error");
        row("vierzig", "error");
        // Mixing the two separators is an error on either kind of desktop, so this row needs no
        // distinction.
        row("45,0.0", "error");
        // A point is expected to work on every desktop, while a comma depends on this flag. "4,5"
        // is then a number, but the wrong one, so its outcome switches between "wrong" and
        // "error".
        const bool comma = support::desktopSeparator() == u',';
        row("45,0", comma ? "right" : "error");
        row("4,5E1", comma ? "right" : "error");
        row("4,5", comma ? "wrong" : "error");
        // clang-format on
        // clang-format on
    }
    void spellingsOf45() {
        QFETCH(QString, typed);
        QFETCH(QString, outcome);
        const support::Record before = record();
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAreaConversion, [&](QDialog*) {
            // Base 45, factor 1, dm² to m²: one position up multiplies by 100, so 4500 dm² is
            // shown and 45 m² is expected.
            newTask({44, 0, 4, 3});
            QCOMPARE(support::windows().unitConversion.givenNumberLabel->text(),
                     QStringLiteral("4500"));
            support::typeInto(support::windows().unitConversion.answerEdit, typed);
            if (outcome == QLatin1String("error")) {
                // The click is handed over as a callable and the helper returns the text of the
                // box it raises. That text must quote the input exactly as typed, blanks included,
                // within German quotation marks.
                const QString message = support::expectMessageBox(
                    [] { QVERIFY(support::click(support::windows().unitConversion.checkButton)); });
                QVERIFY2(message.contains(QStringLiteral("„") + typed + QStringLiteral("“")),
                         qPrintable(message));
                QCOMPARE(support::windows().unitConversion.verdictLabel->text(),
                         QStringLiteral("Das Ergebnis wenn nötig mit Punkt oder Komma eingeben!"));
                QVERIFY(support::windows().unitConversion.correctionLabel->text().isEmpty());
                QVERIFY(support::windows().unitConversion.checkButton->isVisible());
                QVERIFY(!support::windows().unitConversion.newTaskButton->isVisible());
                // This leaves only the callback. The record is still compared below, with no
                // verdict expected.
                return;
            }
            QVERIFY(support::click(support::windows().unitConversion.checkButton));
            if (outcome == QLatin1String("right")) {
                QCOMPARE(support::windows().unitConversion.verdictLabel->text(),
                         QStringLiteral("Das Ergebnis ist richtig"));
                QVERIFY(support::windows().unitConversion.correctionLabel->text().isEmpty());
            } else {
                QCOMPARE(support::windows().unitConversion.verdictLabel->text(),
                         QStringLiteral("Das Ergebnis ist falsch"));
                QCOMPARE(support::windows().unitConversion.correctionLabel->text(),
                         QStringLiteral("Richtig wäre: 45 m²"));
            }
        }));
        const support::Verdict verdict = outcome == QLatin1String("right") ? support::Verdict::Right
                                         : outcome == QLatin1String("wrong")
                                             ? support::Verdict::Wrong
                                             : support::Verdict::None;
        QCOMPARE(record(), support::afterTask(before, verdict));
    }

    // After a reported conversion error the corrected text is judged once.
    void correctedAfterConversionError() {
        const support::Record before = record();
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionVolumeConversion, [&](QDialog*) {
            newTask({2, 0, 0, 1});
            // Points used as thousands separators make this several separators in one number,
            // which is not readable.
            support::typeInto(support::windows().unitConversion.answerEdit,
                              QStringLiteral("3.000.000.000"));
            QVERIFY(!support::expectMessageBox([] {
                         QVERIFY(support::click(support::windows().unitConversion.checkButton));
                     }).isEmpty());
            support::typeInto(support::windows().unitConversion.answerEdit,
                              QStringLiteral("3000000000"));
            QVERIFY(support::click(support::windows().unitConversion.checkButton));
            QCOMPARE(support::windows().unitConversion.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis ist richtig"));
            QVERIFY(!support::windows().unitConversion.checkButton->isVisible());
        }));
        // One right verdict in total: the first press of "Prüfen" must have left no trace in the
        // record.
        QCOMPARE(record(), support::afterTask(before, support::Verdict::Right));
    }

    // Where a tolerance on doubles fails: a result of about 10^13 typed
    // exactly, and a result below the tolerance, which 0 must not match.
    void extremes_data() {
        // clang-format off
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("correction");
        const QList<int> km3ToDm3{160, 2, 0, 2};
        const QList<int> m3ToKm3{6, 2, 1, 0};
        const QList<int> km3ToM3{2, 0, 0, 1};
        QTest::newRow("16.1 km3 exactly") << km3ToDm3 << "16100000000000" << true << "";
        QTest::newRow("16.1 km3 with exponent") << km3ToDm3 << "1.61e13" << true << "";
        QTest::newRow("16.1 km3 off by one")
            << km3ToDm3 << "16100000000001" << false << "Richtig wäre: 16100000000000 dm³";
        // The right answer is 0.0000007, so a tolerance of 0.000001 would accept 0 as well as the
        // next row's 0.000001, which is off by 0.0000003.
        QTest::newRow("700 m3: 0") << m3ToKm3 << "0" << false << "Richtig wäre: 0.0000007 km³";
        QTest::newRow("700 m3: close")
            << m3ToKm3 << "0.000001" << false << "Richtig wäre: 0.0000007 km³";
        QTest::newRow("700 m3 exactly") << m3ToKm3 << "0.0000007" << true << "";
        QTest::newRow("700 m3 with exponent") << m3ToKm3 << "7E-7" << true << "";
        QTest::newRow("3 km3 exactly") << km3ToM3 << "3000000000" << true << "";
        QTest::newRow("3 km3 a thousand too small")
            << km3ToM3 << "3000000" << false << "Richtig wäre: 3000000000 m³";
        // clang-format on
    }
    void extremes() {
        QFETCH(QList<int>, draws);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, correction);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionVolumeConversion, [&](QDialog*) {
            QCOMPARE(support::windows().unitConversion.windowTitle(),
                     QStringLiteral("Volumenumrechnungen"));
            newTask(std::vector<int>(draws.begin(), draws.end()));
            // The table writes answers with a point; they are typed the way this desktop writes
            // them, so the comma path is covered where it applies.
            support::typeInto(support::windows().unitConversion.answerEdit,
                              support::onDesktop(typed));
            QVERIFY(support::click(support::windows().unitConversion.checkButton));
            QCOMPARE(support::windows().unitConversion.verdictLabel->text(),
                     right ? QStringLiteral("Das Ergebnis ist richtig")
                           : QStringLiteral("Das Ergebnis ist falsch"));
            QCOMPARE(support::windows().unitConversion.correctionLabel->text(),
                     support::onDesktop(correction));
        }));
    }

    // dm³ is given as "dm3" and asked for as "dm³"; the line and the
    // correction use the labels shown.
    void cubicDecimetreLabels() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionVolumeConversion, [&](QDialog*) {
            // Base 5, one position up from dm³: 5000 is shown and the result is 5 m³. The answer
            // 0.5 is wrong on purpose, because only a wrong answer puts both labels into the error
            // list.
            newTask({4, 0, 2, 1});
            QCOMPARE(support::windows().unitConversion.givenNumberLabel->text(),
                     QStringLiteral("5000"));
            QCOMPARE(support::windows().unitConversion.givenUnitLabel->text(),
                     QStringLiteral("dm3"));
            QCOMPARE(support::windows().unitConversion.targetUnitLabel->text(),
                     QStringLiteral("m³"));
            support::typeInto(support::windows().unitConversion.answerEdit,
                              support::onDesktop(QStringLiteral("0.5")));
            QVERIFY(support::click(support::windows().unitConversion.checkButton));
            QCOMPARE(support::errorLines().last(),
                     support::onDesktop(
                         QStringLiteral("Aufg.: 5000 dm3   Fehler: 0.5 m³   Richtig wäre: 5 m³")));
            // A second task in the same window is possible because the judged answer brought "Neu"
            // back. The units are now swapped, so the cubic decimetre is the target.
            newTask({4, 0, 1, 2});
            QCOMPARE(support::windows().unitConversion.givenUnitLabel->text(),
                     QStringLiteral("m³"));
            QCOMPARE(support::windows().unitConversion.targetUnitLabel->text(),
                     QStringLiteral("dm³"));
            support::typeInto(support::windows().unitConversion.answerEdit, QStringLiteral("50"));
            QVERIFY(support::click(support::windows().unitConversion.checkButton));
            QCOMPARE(support::windows().unitConversion.correctionLabel->text(),
                     QStringLiteral("Richtig wäre: 5000 dm³"));
            QCOMPARE(support::errorLines().last(),
                     QStringLiteral("Aufg.: 5 m³   Fehler: 50 dm³   Richtig wäre: 5000 dm³"));
        }));
    }
};

// QTEST_MAIN supplies main() with an application object. The generated moc code is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestConversionDrill)
#include "test_conversiondrill.moc"
