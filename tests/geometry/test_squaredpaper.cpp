// SPDX-License-Identifier: GPL-3.0-or-later
// The squared paper that the area drill and the drawing board share: where its
// lines stand and how far they reach, for papers wider than tall, taller than
// wide and of a single box.

#include "geometry/squaredpaper.h"

#include <QTest>

namespace QTest {
// Shows both ends of a line that differs.
template <> char* toString(const QLine& line) {
    return qstrdup(QStringLiteral("(%1, %2) to (%3, %4)")
                       .arg(line.x1())
                       .arg(line.y1())
                       .arg(line.x2())
                       .arg(line.y2())
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class TestSquaredPaper : public QObject {
    Q_OBJECT
private slots:
    void linesOfThePaper_data() {
        // clang-format off
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QSize>("halfExtent");
        QTest::addColumn<int>("halfColumns");
        QTest::addColumn<int>("halfRows");
        // Where the outermost lines stand, and how far each kind of line runs.
        QTest::addColumn<QLine>("firstVertical");
        QTest::addColumn<QLine>("lastVertical");
        QTest::addColumn<QLine>("firstHorizontal");
        QTest::addColumn<QLine>("lastHorizontal");
        QTest::newRow("area drill") << QPoint(350, 246) << QSize(350, 246) << 11 << 7
                                    << QLine(20, 20, 20, 472) << QLine(680, 20, 680, 472)
                                    << QLine(20, 36, 680, 36) << QLine(20, 456, 680, 456);
        QTest::newRow("drawing board") << QPoint(416, 278) << QSize(416, 278) << 13 << 8
                                       << QLine(26, 20, 26, 536) << QLine(806, 20, 806, 536)
                                       << QLine(20, 38, 812, 38) << QLine(20, 518, 812, 518);
        QTest::newRow("taller than wide") << QPoint(100, 200) << QSize(60, 150) << 1 << 4
                                          << QLine(70, 70, 70, 330) << QLine(130, 70, 130, 330)
                                          << QLine(60, 80, 140, 80) << QLine(60, 320, 140, 320);
        QTest::newRow("one line each way") << QPoint(50, 40) << QSize(30, 25) << 0 << 0
                                           << QLine(50, 35, 50, 45) << QLine(50, 35, 50, 45)
                                           << QLine(40, 40, 60, 40) << QLine(40, 40, 60, 40);
        // clang-format on
    }
    void linesOfThePaper() {
        QFETCH(QPoint, centre);
        QFETCH(QSize, halfExtent);
        QFETCH(int, halfColumns);
        QFETCH(int, halfRows);
        QFETCH(QLine, firstVertical);
        QFETCH(QLine, lastVertical);
        QFETCH(QLine, firstHorizontal);
        QFETCH(QLine, lastHorizontal);
        const squaredpaper::Paper paper{centre, halfExtent, halfColumns, halfRows};

        std::vector<QLine> verticals;
        std::vector<QLine> horizontals;
        for (const QLine& line : squaredpaper::lines(paper)) {
            QVERIFY(line.x1() == line.x2() || line.y1() == line.y2());
            (line.x1() == line.x2() ? verticals : horizontals).push_back(line);
        }
        QCOMPARE(verticals.size(), std::size_t(2 * halfColumns + 1));
        QCOMPARE(horizontals.size(), std::size_t(2 * halfRows + 1));
        QCOMPARE(verticals.front(), firstVertical);
        QCOMPARE(verticals.back(), lastVertical);
        QCOMPARE(horizontals.front(), firstHorizontal);
        QCOMPARE(horizontals.back(), lastHorizontal);

        // One box apart, left to right and top to bottom, each where the
        // figures of the drill expect line k or m, all of the same length.
        for (int k = 0; k <= 2 * halfColumns; ++k) {
            const QLine expected = firstVertical.translated(squaredpaper::BoxSize * k, 0);
            QCOMPARE(verticals[k], expected);
            QCOMPARE(verticals[k].x1(), squaredpaper::lineX(paper, k));
        }
        for (int m = 0; m <= 2 * halfRows; ++m) {
            const QLine expected = firstHorizontal.translated(0, squaredpaper::BoxSize * m);
            QCOMPARE(horizontals[m], expected);
            QCOMPARE(horizontals[m].y1(), squaredpaper::lineY(paper, m));
        }
        // The middle lines cross in the centre.
        QCOMPARE(squaredpaper::lineX(paper, halfColumns), centre.x());
        QCOMPARE(squaredpaper::lineY(paper, halfRows), centre.y());
    }
};

QTEST_APPLESS_MAIN(TestSquaredPaper)
#include "test_squaredpaper.moc"
