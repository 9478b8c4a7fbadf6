// SPDX-License-Identifier: GPL-3.0-or-later
// Clever addition's rules as plain functions: drawing the numbers of a task,
// dealing them to the tiles, and reading the pupil's sum.

#include "clevertask.h"

#include "drills/arithmetic/cleveraddition.h"
#include "runtime/random.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <vector>

using cleveraddition::Numbers;

namespace {

QList<int> asList(const Numbers& values) {
    return {values.begin(), values.end()};
}

} // namespace

class TestCleverRules : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { randomscript::clear(); }

    void drawNumbers_data() {
        // clang-format off
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("numbers");
        // centre / 10, distance, second centre / 10, distance, fifth number
        QTest::newRow("level 20") << 20 << QList<int>{1, 3, 1, 1, 19}
                                  << QList<int>{13, 7, 11, 9, 19};
        QTest::newRow("zero centre, distance and fifth number drawn again")
            << 50 << QList<int>{0, 2, 0, 4, 0, 3, 4, 0, 0, 49} << QList<int>{24, 16, 34, 26, 49};
        QTest::newRow("level 100")
            << 100 << QList<int>{3, 3, 5, 2, 17} << QList<int>{33, 27, 52, 48, 17};
        QTest::newRow("level 1000 at its ends")
            << 1000 << QList<int>{99, 4, 1, 1, 999} << QList<int>{994, 986, 11, 9, 999};
        // clang-format on
    }
    void drawNumbers() {
        QFETCH(int, level);
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, numbers);
        randomscript::set({draws.begin(), draws.end()});
        QCOMPARE(asList(cleveraddition::drawNumbers(level)), numbers);
        QCOMPARE(randomscript::remaining(), 0);
    }

    // Unscripted draws always make a task of the drill, at every level.
    void drawnTasksAtEveryLevel_data() {
        // clang-format off
        QTest::addColumn<int>("level");
        for (const int level : {20, 50, 100, 500, 1000})
            QTest::addRow("level %d", level) << level;
        // clang-format on
    }
    void drawnTasksAtEveryLevel() {
        QFETCH(int, level);
        randomscript::clear();
        for (int i = 0; i < 500; ++i) {
            const Numbers numbers = cleveraddition::drawNumbers(level);
            QVERIFY2(isCleverTask(numbers, level), qPrintable(QStringLiteral("%1 %2 %3 %4 %5")
                                                                  .arg(numbers[0])
                                                                  .arg(numbers[1])
                                                                  .arg(numbers[2])
                                                                  .arg(numbers[3])
                                                                  .arg(numbers[4])));
        }
    }

    // Five deals hand out every number exactly once, also when the random
    // tries keep hitting numbers already dealt.
    void dealing_data() {
        // clang-format off
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("dealt");
        QTest::newRow("in index order")
            << QList<int>{0, 1, 2, 3, 4} << QList<int>{13, 7, 11, 9, 19};
        QTest::newRow("places already dealt are tried again")
            << QList<int>{4, 4, 0, 4, 0, 1, 2, 3} << QList<int>{19, 13, 7, 11, 9};
        QList<int> lastMissesFifty{0, 1, 2, 3};
        for (int i = 0; i < 50; ++i)
            lastMissesFifty << i % 4;
        lastMissesFifty << 0; // the only number left
        QTest::newRow("fifty misses for the last tile")
            << lastMissesFifty << QList<int>{13, 7, 11, 9, 19};
        QList<int> fourthMissesFifty{0, 1, 2};
        for (int i = 0; i < 50; ++i)
            fourthMissesFifty << 0;
        fourthMissesFifty << 1 // the second of the two numbers left
                          << 3;
        QTest::newRow("fifty misses with two numbers left")
            << fourthMissesFifty << QList<int>{13, 7, 11, 19, 9};
        // clang-format on
    }
    void dealing() {
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, dealt);
        Numbers numbers{13, 7, 11, 9, 19};
        randomscript::set({draws.begin(), draws.end()});
        QList<int> seen;
        for (int i = 0; i < 5; ++i)
            seen << cleveraddition::takeUndealt(numbers);
        QCOMPARE(seen, dealt);
        QCOMPARE(randomscript::remaining(), 0);
        QCOMPARE(asList(numbers), (QList<int>{0, 0, 0, 0, 0}));
        QCOMPARE(cleveraddition::takeUndealt(numbers), 0);
    }

    // Over many unscripted deals every number lands on every home position
    // about equally often, and no deal loses a number.
    void dealingShufflesEvenly() {
        randomscript::clear();
        const Numbers task{13, 7, 11, 9, 19};
        int count[5][5] = {};
        const int deals = 2000;
        for (int d = 0; d < deals; ++d) {
            Numbers numbers = task;
            Numbers dealt{};
            for (int place = 0; place < 5; ++place) {
                dealt[place] = cleveraddition::takeUndealt(numbers);
                const auto at = std::find(task.begin(), task.end(), dealt[place]);
                QVERIFY(at != task.end());
                ++count[at - task.begin()][place];
            }
            Numbers sorted = dealt;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(asList(sorted), (QList<int>{7, 9, 11, 13, 19}));
        }
        // 400 expected in each cell; the bounds lie more than eight standard
        // deviations away.
        for (auto& number : count)
            for (const int times : number)
                QVERIFY2(times > 250 && times < 550, qPrintable(QString::number(times)));
    }

    void readSum_data() {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "177" << 177;
        QTest::newRow("leading blanks and tab") << " \t177" << 177;
        QTest::newRow("signs") << "-5" << -5;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("word") << "abc" << 0;
        QTest::newRow("blank inside") << "17 7" << 0;
        QTest::newRow("trailing blank") << "177 " << 0;
        QTest::newRow("decimal comma") << "17,5" << 0;
        QTest::newRow("beyond 32 bits") << "99999999999" << 0;
        // clang-format on
    }
    void readSum() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(cleveraddition::readSum(text), value);
    }
};

QTEST_GUILESS_MAIN(TestCleverRules)
#include "test_cleverrules.moc"
