// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the drawing board as plain values: reflections, the angle of
// the quiz, the cuboid and its squared paper, the tasks' random set-ups and
// what a stroke of the pupil draws.

#include "geometry/angles.h"
#include "geometry/boardtasks.h"
#include "geometry/boardtools.h"
#include "geometry/cuboid.h"
#include "geometry/reflection.h"
#include "runtime/random.h"

#include <QTest>
#include <numbers>
#include <vector>

using boardtasks::Task;

// Makes the enum storable in a QVariant, which is what lets it be the type of an addColumn()
// column and of a QFETCH. The macro has to stand at namespace scope, ahead of the test class that
// uses it.
Q_DECLARE_METATYPE(Task)
Q_DECLARE_METATYPE(boardtools::RadioTool)

class TestBoardGeometry : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row, so random numbers
    // scripted by one test cannot carry over into the next.
    void cleanup() { randomscript::clear(); }

    // Qt Test pairs a slot with the _data slot of the same name and runs it once per row. The rows
    // here mirror in the line y = 300, so x stays and y becomes 600 - y, for example 150 to 450.
    void horizontalMirrorLine_data() {
        // clang-format off
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QPoint>("image");
        QTest::newRow("above the line") << QPoint(100, 150) << QPoint(100, 450);
        QTest::newRow("corner C's range") << QPoint(599, 149) << QPoint(599, 451);
        QTest::newRow("below the line") << QPoint(250, 349) << QPoint(250, 251);
        QTest::newRow("board corner") << QPoint(0, 0) << QPoint(0, 600);
        QTest::newRow("on the line") << QPoint(123, 300) << QPoint(123, 300);
        // x = 1000 lies past the end at x = 900. The point is still mirrored, which fixes that the
        // two ends only give the direction of an endless line.
        QTest::newRow("beyond the line's ends") << QPoint(1000, 290) << QPoint(1000, 310);
        // clang-format on
    }
    void horizontalMirrorLine() {
        QFETCH(QPoint, corner);
        QFETCH(QPoint, image);
        // Direction 0 runs horizontally through Z at (400, 300), so 500 pixels either way give x =
        // 900 and x = -100. The order of the ends is checked as well.
        const std::array<QPoint, 2> ends = reflection::mirrorLineEnds(0);
        QCOMPARE(ends[0], QPoint(900, 300));
        QCOMPARE(ends[1], QPoint(-100, 300));
        QCOMPARE(reflection::inLine(corner, ends[0], ends[1]), image);
        // the segment's direction must not matter
        QCOMPARE(reflection::inLine(corner, ends[1], ends[0]), image);
    }

    void slantedMirrorLines_data() {
        // clang-format off
        QTest::addColumn<QPoint>("l1");
        QTest::addColumn<QPoint>("l2");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("image");
        // The line x = 400 sends x to 800 - x, so 390 becomes 410 while y stays 7.
        QTest::newRow("vertical") << QPoint(400, -200) << QPoint(400, 800) << QPoint(390, 7)
                                  << QPoint(410, 7);
        // Mirroring in y = x swaps the two coordinates, and mirroring in x + y = 10 in the next
        // row takes (x, y) to (10 - y, 10 - x).
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(10, 10) << QPoint(5, 0) << QPoint(0, 5);
        QTest::newRow("anti-diagonal")
            << QPoint(0, 10) << QPoint(10, 0) << QPoint(0, 0) << QPoint(10, 10);
        // image (0.6, 0.8) rounded
        QTest::newRow("rounded") << QPoint(0, 0) << QPoint(2, 1) << QPoint(1, 0) << QPoint(1, 1);
        // Two equal ends give no direction to project on. The expected result is the point
        // unchanged, so inLine() has to handle a segment of length zero as a case of its own.
        QTest::newRow("no line at all")
            << QPoint(5, 5) << QPoint(5, 5) << QPoint(1, 2) << QPoint(1, 2);
        // clang-format on
    }
    void slantedMirrorLines() {
        QFETCH(QPoint, l1);
        QFETCH(QPoint, l2);
        QFETCH(QPoint, point);
        QFETCH(QPoint, image);
        QCOMPARE(reflection::inLine(point, l1, l2), image);
    }

    // Every direction the task can draw: the line's ends, its middle Z and the
    // points halfway to its ends lie on it and are their own images, and the
    // line runs 500 pixels either side of Z.
    void pointsOnTheMirrorLineStay() {
        for (int direction = 0; direction < 360; ++direction) {
            const std::array<QPoint, 2> ends = reflection::mirrorLineEnds(direction);
            // Holds only if both ends are rounded symmetrically about Z. One end rounded
            // differently from the other would shift the sum by a pixel and move the line off its
            // middle.
            QCOMPARE(ends[0] + ends[1], 2 * reflection::Z);
            const QPoint half = ends[0] - reflection::Z;
            // Rounding both coordinates to whole pixels changes the length by at most about 0.71,
            // so a tolerance of 1 covers every direction without letting a wrong length through.
            QVERIFY(std::abs(std::hypot(half.x(), half.y()) - 500) < 1);
            for (const QPoint p : {ends[0], ends[1], reflection::Z})
                QCOMPARE(reflection::inLine(p, ends[0], ends[1]), p);
            // Only even offsets can be halved exactly. With an odd one the halfway point would be
            // rounded off the line, and its image could then rightly differ from it. Direction 0
            // gives the offset (500, 0) and the point (650, 300).
            if (half.x() % 2 == 0 && half.y() % 2 == 0) {
                const QPoint between = reflection::Z + half / 2;
                QCOMPARE(reflection::inLine(between, ends[0], ends[1]), between);
            }
        }
    }

    void throughZ_data() {
        // clang-format off
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<QPoint>("image");
        // A point reflection in Z maps (x, y) to (800 - x, 600 - y), here (800 - 100, 600 - 150) =
        // (700, 450).
        QTest::newRow("top left of the range") << QPoint(100, 150) << QPoint(700, 450);
        QTest::newRow("corner C's far end") << QPoint(599, 149) << QPoint(201, 451);
        QTest::newRow("Z itself") << QPoint(400, 300) << QPoint(400, 300);
        QTest::newRow("bottom right of the range") << QPoint(599, 349) << QPoint(201, 251);
        // clang-format on
    }
    void throughZ() {
        QFETCH(QPoint, corner);
        QFETCH(QPoint, image);
        QCOMPARE(reflection::throughPoint(corner), image);
        // A point reflection undoes itself, so applying it to the image has to give back the
        // corner exactly, with no rounding loss.
        QCOMPARE(reflection::throughPoint(image), corner);
    }

    void angleTypes_data() {
        // clang-format off
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("degrees");
        // the one right answer among "rechter", "gestreckter", "spitzer",
        // "stumpfer", "überstumpfer Winkel"; -1 for none
        QTest::addColumn<int>("rightAnswer");
        // Angles are measured from the first ray to the second in the direction of growing
        // degrees, and the result lies in 0 to 359. Swapping the rays therefore matters: 0 to 89
        // is acute, but 89 to 0 is 271 degrees and reflex.
        QTest::newRow("10 to 100") << 10 << 100 << 90 << 0;
        // 30 - 300 = -270, and adding a full turn gives 90.
        QTest::newRow("300 to 30, past zero") << 300 << 30 << 90 << 0;
        QTest::newRow("100 to 280") << 100 << 280 << 180 << 1;
        QTest::newRow("280 to 100") << 280 << 100 << 180 << 1;
        QTest::newRow("0 to 89") << 0 << 89 << 89 << 2;
        QTest::newRow("0 to 1") << 0 << 1 << 1 << 2;
        QTest::newRow("89 to 0") << 89 << 0 << 271 << 4;
        QTest::newRow("0 to 91") << 0 << 91 << 91 << 3;
        QTest::newRow("0 to 179") << 0 << 179 << 179 << 3;
        QTest::newRow("0 to 181") << 0 << 181 << 181 << 4;
        QTest::newRow("1 to 0") << 1 << 0 << 359 << 4;
        // Zero degrees belongs to no type. With -1 as the right answer the comparison in the loop
        // is false for every index, so all five types have to reject it.
        QTest::newRow("rays on top of each other") << 42 << 42 << 0 << -1;
        // clang-format on
    }
    void angleTypes() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, degrees);
        QFETCH(int, rightAnswer);
        // The whole degrees go through radians and back, and the result is compared as an int. A
        // value such as 89.9999 that was cut off instead of rounded would show up here as 89.
        const int computed =
            angles::degreesBetween(angles::radiansOf(first), angles::radiansOf(second));
        QCOMPARE(computed, degrees);
        // The order has to match the rightAnswer numbers in the rows: 0 right, 1 straight, 2
        // acute, 3 obtuse, 4 reflex.
        const angles::AngleType types[] = {angles::AngleType::Right, angles::AngleType::Straight,
                                           angles::AngleType::Acute, angles::AngleType::Obtuse,
                                           angles::AngleType::Reflex};
        // Checks the four wrong types along with the right one, so overlapping ranges, such as 90
        // also counting as acute, would fail.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(angles::isOfType(types[i], computed), i == rightAnswer);
    }

    // The right and straight angles as the task makes them, the second
    // direction the first + pi/2 or + pi in double precision, for every
    // direction of the first ray.
    void rightAndStraightAnglesForEveryDirection() {
        for (int angleCase : {2, 3}) {
            for (int first = 0; first < 360; ++first) {
                // Cases 2 and 3 are the right and the straight angle. Their second direction
                // follows from the first, so the third scripted number has no effect on the angles
                // expected below.
                randomscript::set({angleCase, first, 0});
                const boardtasks::AngleTask task = boardtasks::makeAngleTask();
                const int degrees =
                    angles::degreesBetween(task.firstDirection, task.secondDirection);
                // The second direction may exceed a full turn, for instance 300 + 90 = 390
                // degrees, and the difference still has to come out as exactly 90 or 180.
                QCOMPARE(degrees, angleCase == 2 ? 90 : 180);
                QVERIFY(angles::isOfType(angleCase == 2 ? angles::AngleType::Right
                                                        : angles::AngleType::Straight,
                                         degrees));
            }
        }
    }

    void angleTask() {
        randomscript::set({0, 10, 100});
        const boardtasks::AngleTask task = boardtasks::makeAngleTask();
        // The limits asked for, in order: the case, the first direction and the second direction.
        // The scripted numbers are handed out in this same order, so changing the order of the
        // draws changes what every script here means.
        QCOMPARE(randomscript::requested(), std::vector<int>({5, 360, 360}));
        QCOMPARE(task.angleCase, 0);
        QCOMPARE(task.firstDirection, angles::radiansOf(10));
        QCOMPARE(task.secondDirection, angles::radiansOf(100));
        // 200 * (cos 10°, sin 10°) = (196.96, 34.73)
        QCOMPARE(task.firstRayEnd, QPoint(497, 265));
        // 200 * (cos 100°, sin 100°) = (-34.73, 196.96)
        QCOMPARE(task.secondRayEnd, QPoint(265, 103));

        randomscript::set({3, 359, 7});
        const boardtasks::AngleTask straight = boardtasks::makeAngleTask();
        // The direction is kept as the plain sum of 539 degrees and is not reduced to 179.
        QCOMPARE(straight.secondDirection, angles::radiansOf(359) + std::numbers::pi);
        // 539 degrees points the same way as 179: 300 - 199.97 rounds to 100 and 300 - 3.49 rounds
        // to 297.
        QCOMPARE(straight.secondRayEnd, QPoint(100, 297));
    }

    void arcEnds_data() {
        // clang-format off
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        // Normally the ends lie on a circle of radius 50 around (300, 300), with y pointing up: 0
        // degrees is (350, 300) and 90 degrees is (300, 250).
        QTest::newRow("right angle from 0") << 0 << 90 << QPoint(350, 300) << QPoint(300, 250);
        QTest::newRow("reflex, past zero") << 180 << 90 << QPoint(250, 300) << QPoint(300, 250);
        QTest::newRow("rays coincide: whole circle")
            << 30 << 30 << QPoint(343, 275) << QPoint(343, 275);
        // 3 and 4 degrees both round to (350, 297) on the small circle; the
        // ray ends keep the arc from becoming a whole circle
        QTest::newRow("one degree") << 3 << 4 << QPoint(500, 290) << QPoint(500, 286);
        // clang-format on
    }
    void arcEnds() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        const angles::ArcEnds ends =
            angles::arcEnds(angles::radiansOf(first), angles::radiansOf(second));
        QCOMPARE(ends.start, start);
        QCOMPARE(ends.end, end);
    }

    // An arc may be a whole circle only when the two rays coincide.
    void arcIsWholeOnlyForCoincidingRays() {
        // Goes through all 129600 pairs of whole degrees. On the small circle one degree is only
        // about 0.87 pixels, so neighbours can round to the same point; at the ray ends, 200
        // pixels out, it is about 3.5 pixels and they cannot.
        for (int first = 0; first < 360; ++first)
            for (int second = 0; second < 360; ++second) {
                const angles::ArcEnds ends =
                    angles::arcEnds(angles::radiansOf(first), angles::radiansOf(second));
                // Comparing the two conditions catches both errors: ends that merge for different
                // rays, and ends that differ for coinciding ones. The message names the pair,
                // which a plain QVERIFY would not show.
                if ((ends.start == ends.end) != (first == second))
                    QFAIL(qPrintable(QStringLiteral("first %1, second %2").arg(first).arg(second)));
            }
    }

    void squaredPaper() {
        // The paper covers x from 20 to 812 and y from 20 to 536, which is 396 and 258 pixels
        // either side of (416, 278). A grid line runs through that middle in both directions: 26 +
        // 30 * 13 = 416 and 38 + 30 * 8 = 278.
        const std::vector<cuboid::Segment> lines = cuboid::gridLines(416, 278, 416, 278);
        std::vector<int> xs, ys;
        for (const cuboid::Segment& line : lines) {
            QVERIFY(!line.dotted);
            // Equal x values mark a vertical line; anything else has to be horizontal.
            if (line.from.x() == line.to.x()) {
                QCOMPARE(line.from.y(), 20);
                QCOMPARE(line.to.y(), 536);
                xs.push_back(line.from.x());
            } else {
                QCOMPARE(line.from.y(), line.to.y());
                QCOMPARE(line.from.x(), 20);
                QCOMPARE(line.to.x(), 812);
                ys.push_back(line.from.y());
            }
        }
        // From 26 to 806 in steps of 30 makes 27 lines, and from 38 to 518 makes 17. One more on
        // any side would leave the paper. The loops below compare by index without sorting, so
        // gridLines() has to deliver each direction in ascending order.
        QCOMPARE(xs.size(), size_t(27));
        QCOMPARE(ys.size(), size_t(17));
        for (size_t i = 0; i < xs.size(); ++i)
            QCOMPARE(xs[i], 26 + 30 * int(i));
        for (size_t i = 0; i < ys.size(); ++i)
            QCOMPARE(ys[i], 38 + 30 * int(i));
        const cuboid::StartMark mark = cuboid::startMark(416, 278);
        QCOMPARE(mark.cross, QPoint(21, 510));
        QCOMPARE(mark.name, QPoint(13, 518));
    }

    void cuboidSolution_data() {
        // clang-format off
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("extent");
        // A centimetre is 60 pixels in width and height, and 30 pixels both right and up in depth.
        // From (27, 517) this gives x = 27 + 480 + 180 = 687 and y = 517 - 300 - 180 = 37.
        QTest::newRow("largest") << 8 << 6 << 5 << QRect(QPoint(27, 37), QPoint(687, 517));
        QTest::newRow("smallest") << 3 << 2 << 1 << QRect(QPoint(27, 397), QPoint(267, 517));
        // clang-format on
    }
    void cuboidSolution() {
        QFETCH(int, width);
        QFETCH(int, depth);
        QFETCH(int, height);
        QFETCH(QRect, extent);
        const auto edges = cuboid::solutionEdges(width, depth, height, QPoint(416, 278));
        // Starts as the single pixel of the first corner and grows with each edge. normalized()
        // turns edges that run left or up into rectangles of positive size.
        QRect covered(edges[0].from, edges[0].from);
        for (const cuboid::Segment& edge : edges)
            covered = covered.united(QRect(edge.from, edge.to).normalized());
        QCOMPARE(covered, extent);
        // the front face is a closed solid rectangle of 60 pixels a centimetre
        for (int i = 0; i < 4; ++i) {
            // The first four edges have to be the front face in drawing order, each starting where
            // the one before ended; the modulo closes the last onto the first.
            QVERIFY(!edges[i].dotted);
            QCOMPARE(edges[i].to, edges[(i + 1) % 4].from);
        }
        QCOMPARE(edges[0].from, QPoint(27, 517));
        // Two edges on from the lower left corner lies the opposite one, the upper right, at (507,
        // 217) for the largest cuboid.
        QCOMPARE(edges[2].from, QPoint(27 + 60 * width, 517 - 60 * height));
        // exactly the three edges meeting in the hidden back lower left corner
        // are dotted
        const QPoint hidden(27 + 30 * depth, 517 - 30 * depth);
        int dotted = 0;
        for (const cuboid::Segment& edge : edges) {
            const bool meetsHidden = edge.from == hidden || edge.to == hidden;
            QCOMPARE(edge.dotted, meetsHidden);
            dotted += edge.dotted ? 1 : 0;
        }
        QCOMPARE(dotted, 3);
    }

    void texts() {
        // Three different numbers, so that a mix-up of width, depth and height in the text would
        // show.
        QCOMPARE(cuboid::taskText(3, 2, 1),
                 QStringLiteral("Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = 3 "
                                "cm,Tiefe = 2 cm, Höhe = 1 cm"));
        QCOMPARE(boardtasks::lineTaskText(true),
                 QStringLiteral("Zeichne eine zur Gerade g parallele Gerade durch den Punkt A"));
        QCOMPARE(boardtasks::lineTaskText(false),
                 QStringLiteral("Zeichne eine zur Gerade g senkrechte Gerade durch den Punkt A"));
    }

    // The set-up methods write the caption from the task; the window tests
    // open each command and read it there.
    void captionOfTask_data() {
        // clang-format off
        QTest::addColumn<Task>("task");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none") << Task::None << "";
        QTest::newRow("axis") << Task::Axis << "Achsenspiegelung";
        QTest::newRow("point") << Task::Point << "Punktspiegelung";
        QTest::newRow("mirror line search") << Task::FindLine << "Spiegelgerade suchen";
        QTest::newRow("mirror point search") << Task::FindPoint << "Suche den Spiegelpunkt";
        QTest::newRow("angles") << Task::Angles << "Winkelarten";
        QTest::newRow("cuboid") << Task::Cuboid << "Räumliches Zeichnen";
        QTest::newRow("lines") << Task::Lines << "Geraden zeichnen";
        // clang-format on
    }
    void captionOfTask() {
        QFETCH(Task, task);
        QFETCH(QString, caption);
        QCOMPARE(boardtasks::captionOf(task), caption);
    }

    void randomSetUps() {
        // Each number is one below its limit, the highest a draw can give, which yields the far
        // corners of the ranges: 100 + 199 = 299 and 150 + 199 = 349 for a, and 100 + 499 = 599
        // and 100 + 49 = 149 for c.
        randomscript::set({199, 199, 199, 199, 499, 49});
        const boardtasks::Triangle far = boardtasks::makeTriangle();
        QCOMPARE(randomscript::requested(), std::vector<int>({200, 200, 200, 200, 500, 50}));
        QCOMPARE(far.a, QPoint(299, 349));
        QCOMPARE(far.b, QPoint(599, 349));
        QCOMPARE(far.c, QPoint(599, 149));

        // Different numbers show which draw ends up where: 1 chooses parallel, 30 becomes x = 630
        // of the line's end and 50 becomes x = 550 of the point.
        randomscript::set({1, 10, 20, 30, 40, 50, 60});
        const boardtasks::LineTask line = boardtasks::makeLineTask();
        QCOMPARE(randomscript::requested(), std::vector<int>({2, 200, 500, 100, 500, 100, 500}));
        QVERIFY(line.parallel);
        QCOMPARE(line.lineFrom, QPoint(10, 20));
        QCOMPARE(line.lineTo, QPoint(630, 40));
        QCOMPARE(line.pointA, QPoint(550, 60));

        // Draws of 0 give 3, 2 and 1, and the highest draws 5, 2 and 4 give 8, 6 and 5. Width and
        // height are the draw plus a constant, but the three possible depth draws span 2 to 6.
        randomscript::set({5, 2, 4});
        const boardtasks::CuboidTask largest = boardtasks::makeCuboidTask();
        QCOMPARE(randomscript::requested(), std::vector<int>({6, 3, 5}));
        QCOMPARE(largest.width, 8);
        QCOMPARE(largest.depth, 6);
        QCOMPARE(largest.height, 5);
        randomscript::set({0, 0, 0});
        const boardtasks::CuboidTask smallest = boardtasks::makeCuboidTask();
        QCOMPARE(smallest.width, 3);
        QCOMPARE(smallest.depth, 2);
        QCOMPARE(smallest.height, 1);
    }

    void strokes_data() {
        // clang-format off
        QTest::addColumn<Task>("task");
        QTest::addColumn<bool>("solidLine");
        QTest::addColumn<bool>("dottedLine");
        QTest::addColumn<boardtools::RadioTool>("tool");
        QTest::addColumn<bool>("line");
        QTest::addColumn<bool>("dotted");
        // "" no mark, "press"/"release" and the mark's colour
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QColor>("markColour");
        using boardtools::RadioTool;
        // An invalid colour that fills the column in rows without a mark; strokes() never compares
        // it.
        const QColor none;
        // Cuboid and Lines follow the two line buttons and ignore the radio tool. A line there
        // also puts a black mark at the point of release.
        QTest::newRow("cuboid, solid button") << Task::Cuboid << true << false << RadioTool::Point
                                              << true << false << "release" << boardtools::Black;
        QTest::newRow("lines, dotted button") << Task::Lines << false << true << RadioTool::Point
                                              << true << true << "release" << boardtools::Black;
        // With both buttons down, dotted wins over solid.
        QTest::newRow("lines, both buttons") << Task::Lines << true << true << RadioTool::Point
                                             << true << true << "release" << boardtools::Black;
        QTest::newRow("lines, no button") << Task::Lines << false << false << RadioTool::SolidLine
                                          << false << false << "" << none;
        // The mirror tasks follow the radio tool and ignore the buttons: the solid button is down
        // here, yet Punkt only sets a green mark where the mouse was pressed.
        QTest::newRow("axis, Punkt") << Task::Axis << true << false << RadioTool::Point << false
                                     << false << "press" << boardtools::Green;
        QTest::newRow("point, solid tool")
            << Task::Point << false << false << RadioTool::SolidLine << true << false << "" << none;
        QTest::newRow("line search, dotted tool")
            << Task::FindLine << false << false << RadioTool::DottedLine << true << true << ""
            << none;
        QTest::newRow("point search, Punkt") << Task::FindPoint << false << true << RadioTool::Point
                                             << false << false << "press" << boardtools::Green;
        // The quiz and the state without a task draw nothing, whatever is selected.
        QTest::newRow("angle quiz")
            << Task::Angles << true << true << RadioTool::SolidLine << false << false << "" << none;
        QTest::newRow("no task") << Task::None << true << false << RadioTool::Point << false
                                 << false << "" << none;
        // clang-format on
    }
    void strokes() {
        QFETCH(Task, task);
        QFETCH(bool, solidLine);
        QFETCH(bool, dottedLine);
        QFETCH(boardtools::RadioTool, tool);
        QFETCH(bool, line);
        QFETCH(bool, dotted);
        QFETCH(QString, mark);
        QFETCH(QColor, markColour);
        const QPoint press(10, 20);
        const QPoint release(300, 200);
        const boardtools::Stroke stroke =
            boardtools::strokeOf(task, solidLine, dottedLine, tool, press, release);
        QCOMPARE(stroke.line, line);
        // Whether a stroke is dotted means something only if there is a line, so the value is left
        // open otherwise.
        if (line)
            QCOMPARE(stroke.dotted, dotted);
        QCOMPARE(stroke.mark, !mark.isEmpty());
        if (stroke.mark) {
            QCOMPARE(stroke.markAt, mark == QLatin1String("press") ? press : release);
            QCOMPARE(stroke.markColour, markColour);
        }
    }

    void markPositions() {
        // The text position is the point moved by (-3, -8), while a pupil's mark moves by (-4,
        // -8). The second result, (21, 510), is also where squaredPaper() expects the start cross.
        QCOMPARE(boardtools::namedPointText(QPoint(400, 300)), QPoint(397, 292));
        QCOMPARE(boardtools::pupilMarkText(QPoint(25, 518)), QPoint(21, 510));
    }
};

// Runs on a QCoreApplication without a window system, which is enough because the tests handle
// only values such as QPoint, QRect and QColor. The moc include after it is needed since the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestBoardGeometry)
#include "test_boardgeometry.moc"
