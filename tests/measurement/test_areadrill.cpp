// SPDX-License-Identifier: GPL-3.0-or-later
// The area drill: its figures and verdict rules, and the window driven through
// the menu and its buttons, read back from the canvas pixels.

#include "tests/support/app.h"

#include "drills/measurement/areafigure.h"
#include "drills/measurement/areawindow.h"
#include "record/scoretablewindow.h"
#include "runtime/random.h"
#include "toolkit/paintsurface.h"

#include <QDialog>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace areafigure;

namespace {

// Serves both as the pen and brush colour in the polygon test and as the value read back from the
// canvas, so the comparisons are exact: a pixel of any other shade counts as not green.
const QColor Green(0, 128, 0);
// The row handed to support::score in every test here. Column 1 is compared with the tasks set,
// column 2 with right answers and column 3 with wrong ones.
constexpr int AreaRow = 4;

// Twice the signed area of a polygon (shoelace formula).
long long doubleArea(const QPolygon& corners) {
    // The result stays doubled so that it remains a whole number; halving could leave a fraction.
    // The square (0,0), (30,0), (30,30), (0,30) sums to 0 + 900 + 900 + 0 = 1800, twice its 900
    // pixels. The sign follows the direction of the corners, so the caller takes the absolute
    // value.
    long long sum = 0;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPoint p = corners[i];
        // The remainder joins the last corner back to the first; without that closing edge the sum
        // would depend on where the figure lies.
        const QPoint q = corners[(i + 1) % corners.size()];
        sum += static_cast<long long>(p.x()) * q.y() - static_cast<long long>(q.x()) * p.y();
    }
    return sum;
}

// Whether the corners, taken in order, turn always the same way (repeated
// corners aside), i.e. bound a convex figure that does not cross itself.
bool isConvex(const QPolygon& corners) {
    // Stays 0 until the first real turn, which then sets the direction that every later turn must
    // share.
    int sign = 0;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPoint a = corners[i];
        const QPoint b = corners[(i + 1) % corners.size()];
        const QPoint c = corners[(i + 2) % corners.size()];
        // The cross product of edge a-b with edge b-c: its sign tells which way the path bends at
        // b, and it is 0 when the path runs straight on or one of the edges has no length.
        const long long cross = static_cast<long long>(b.x() - a.x()) * (c.y() - b.y()) -
                                static_cast<long long>(b.y() - a.y()) * (c.x() - b.x());
        // A repeated corner makes an edge of length 0. In (10,10), (70,10), (40,50), (40,50) two
        // of the four products are 0 and the other two are both 2400, so the triangle passes.
        // Treating 0 as a direction of its own would reject it.
        if (cross == 0)
            continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return true;
}

// The colour the empty paper has at an image pixel: a black frame, black
// lines (vertical ones from y = 20 up to 471, horizontal ones from x = 20 up to
// 679, the end pixels left out), white elsewhere.
QColor paperColour(int x, int y) {
    // The image is 699 by 491 pixels, so 698 and 490 are its last column and row. The frame is
    // tested first because it is black whether or not a paper line meets it.
    if (x == 0 || y == 0 || x == 698 || y == 490)
        return Qt::black;
    const bool onVertical = x >= 20 && x <= 680 && (x - 20) % 30 == 0 && y >= 20 && y <= 471;
    // The limits matter as much as the remainder: y = 6 and y = 486 are also a multiple of 30 away
    // from 36, yet carry no line. Within them, y = 36, 66 and so on up to 456 give 15 horizontal
    // lines, and x = 20 to 680 gives 23 vertical ones.
    const bool onHorizontal = y >= 36 && y <= 456 && (y - 36) % 30 == 0 && x >= 20 && x <= 679;
    return onVertical || onHorizontal ? QColor(Qt::black) : QColor(Qt::white);
}

// Where a figure must be green and where it may be: the closed figure must be
// covered; a slanted edge may round to the nearest pixel, and no further.
struct Coverage {
    // Each pixel that must be green also has to be one that may be green. Pixels for which only
    // may holds are left open: green or the paper's own colour are both accepted there.
    std::function<bool(int, int)> must;
    std::function<bool(int, int)> may;
};

Coverage boxesCoverage(const std::vector<Box>& boxes) {
    // The boxes are captured by value, so the returned Coverage does not depend on how long the
    // caller's vector lives. Box edges have no slant and hence nothing to round, which is why one
    // test serves as both must and may.
    auto inside = [boxes](int x, int y) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [&](const Box& b) { return boxPixels(b).contains(x, y); });
    };
    return {inside, inside};
}

// The horizontal extent of a convex polygon at height y, if it reaches it.
bool rowExtent(const QPolygon& corners, int y, double& left, double& right) {
    // The extent starts inside out, so a row that no edge reaches ends with left greater than
    // right and returns false. Otherwise each edge crossing the row widens the extent; a single
    // span describes the row only because the polygon is convex.
    left = 1e9;
    right = -1e9;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPoint a = corners[i];
        const QPoint b = corners[(i + 1) % corners.size()];
        if (y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y()))
            continue;
        // Interpolates the edge at height y: the edge (10,10) to (13,40) at y = 25 gives 10 + 3 *
        // 15 / 30 = 11.5. A level edge would divide by zero here, so it contributes both of its
        // ends instead, the second one through xb.
        const double xa =
            a.y() == b.y() ? a.x() : a.x() + double(b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
        const double xb = a.y() == b.y() ? b.x() : xa;
        left = std::min({left, xa, xb});
        right = std::max({right, xa, xb});
    }
    return left <= right;
}

// Whether a pixel is the one nearest to an edge along the edge's shorter
// axis, i.e. where a one-pixel line along the edge may paint.
bool nearEdge(const QPolygon& corners, int x, int y) {
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QPoint a = corners[i];
        const QPoint b = corners[(i + 1) % corners.size()];
        const int dx = b.x() - a.x();
        const int dy = b.y() - a.y();
        // A line one pixel wide has one pixel per column when it is shallow and one per row when
        // it is steep, so the distance is measured vertically in the first case and horizontally
        // in the second.
        if (std::abs(dx) >= std::abs(dy)) {
            if (x < std::min(a.x(), b.x()) || x > std::max(a.x(), b.x()))
                continue;
            // dx can be 0 in this branch only when dy is 0 too, that is, for a repeated corner;
            // the edge is then the single point a. In the other branch dy is never 0, because it
            // is larger than dx in size.
            const double edgeY = dx == 0 ? a.y() : a.y() + double(dy) * (x - a.x()) / dx;
            // The limit includes 0.5, so at an exact tie either neighbour is accepted. Where the
            // edge passes x = 11.5 on a row, pixel 12 lies inside and must be green, while pixel
            // 11 may be green or not.
            if (std::abs(y - edgeY) <= 0.5)
                return true;
        } else {
            if (y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y()))
                continue;
            const double edgeX = a.x() + double(dx) * (y - a.y()) / dy;
            if (std::abs(x - edgeX) <= 0.5)
                return true;
        }
    }
    return false;
}

Coverage polygonCoverage(const QPolygon& corners) {
    auto inside = [corners](int x, int y) {
        double left, right;
        return rowExtent(corners, y, left, right) && x >= left && x <= right;
    };
    // The closed figure must be filled completely; may adds to it only the pixels an outline can
    // reach by rounding outwards. Both functions hold their own copy of the corners.
    return {inside,
            [corners, inside](int x, int y) { return inside(x, y) || nearEdge(corners, x, y); }};
}

// Compares every pixel of the drill's image with the paper and the figure;
// returns a description of the first difference, or nothing.
QString firstDifference(const Coverage& figure) {
    PaintCanvas& canvas = support::windows().area.paperImage->canvas();
    for (int y = 0; y < 491; ++y) {
        for (int x = 0; x < 699; ++x) {
            const QColor seen = canvas.pixel(x, y);
            const bool green = seen == Green;
            // The order of the three checks gives each message its meaning: first a hole in the
            // figure, then paint outside it, and last a pixel that is not green but does not match
            // the empty paper either, such as a line drawn over or a stray colour. The search runs
            // row by row and stops at the first fault.
            if (figure.must(x, y) && !green)
                return QStringLiteral("(%1, %2) should be green").arg(x).arg(y);
            if (green && !figure.may(x, y))
                return QStringLiteral("(%1, %2) should not be green").arg(x).arg(y);
            if (!green && seen != paperColour(x, y))
                return QStringLiteral("(%1, %2) is %3 instead of paper")
                    .arg(x)
                    .arg(y)
                    .arg(seen.name());
        }
    }
    return {};
}

// Lets firstDifference check bare paper: no pixel must be green and none may be, so the whole
// image has to equal paperColour.
const Coverage NoFigure{[](int, int) { return false; }, [](int, int) { return false; }};

} // namespace

// The tests share one running program: its windows, scores and any unjudged figure last from one
// test to the next. Score checks therefore compare with a value read beforehand, and tests that
// need the button for a new task first judge a figure that is still pending. Qt Test runs the
// slots in the order they are declared.
class TestAreaDrill : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    // Qt Test calls this after every test function and every data row, even when a check has
    // failed and returned early, so a locale set by correctionText cannot leak into later tests.
    void cleanup() { support::useDesktopLocale(); }

    // The canvas fills a polygon over exactly its closed area, slanted edges
    // rounded to the nearest pixel, whichever way its corners run and however
    // steep its edges are; with a clear brush only that outline is painted.
    void canvasPolygonCoversItsArea_data() {
        // clang-format off
        QTest::addColumn<QPolygon>("corners");
        // This row and the next hold the same corners in opposite order. Their left edge moves 3
        // pixels sideways over 30 rows, so most of its rows fall between two pixels and exercise
        // the rounding.
        QTest::newRow("steep, anticlockwise") << QPolygon({{10, 10}, {13, 40}, {40, 40}, {40, 10}});
        QTest::newRow("steep, clockwise") << QPolygon({{40, 10}, {40, 40}, {13, 40}, {10, 10}});
        QTest::newRow("shallow") << QPolygon({{5, 20}, {60, 5}, {70, 12}, {9, 31}});
        // A trapezoid whose lower side has shrunk to nothing reaches the canvas in this form, with
        // two equal corners; the trapezoid of top width 2 further down has such an area.
        QTest::newRow("triangle with a repeated corner")
            << QPolygon({{10, 10}, {70, 10}, {40, 50}, {40, 50}});
        // clang-format on
    }
    void canvasPolygonCoversItsArea() {
        QFETCH(QPolygon, corners);
        PaintSurface image;
        // Larger than any of the test polygons, so that the scan below also catches paint that
        // spills over their edges.
        image.resize(80, 60);
        PaintCanvas& canvas = image.canvas();
        canvas.fill(Qt::white);
        canvas.pen.color = Green;
        canvas.brush.color = Green;
        canvas.polygon(corners);
        const Coverage figure = polygonCoverage(corners);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                const bool green = canvas.pixel(x, y) == Green;
                // Reads as an implication: a pixel that must be covered has to be green, while
                // others pass. The next check is its counterpart, allowing green only where it may
                // be.
                QVERIFY2(!figure.must(x, y) || green,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                QVERIFY2(figure.may(x, y) || !green,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }

        // The second pass needs a fresh white ground, or the fill of the first would still be
        // there. The pen stays green, so the corners must be painted while the middle of the
        // bounding rectangle, which lies inside each of these polygons and away from their
        // outlines, stays white.
        canvas.fill(Qt::white);
        canvas.brush.style = PaintCanvas::BrushStyle::Clear;
        canvas.polygon(corners);
        for (const QPoint corner : corners)
            QCOMPARE(canvas.pixel(corner.x(), corner.y()), Green);
        const QPoint centre = corners.boundingRect().center();
        QCOMPARE(canvas.pixel(centre.x(), centre.y()), QColor(Qt::white));
    }

    // The window's caption comes from its figure kind; the window tests open
    // both commands and read it there.
    void captionOfFigureKind_data() {
        // clang-format off
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("staircase") << int(FigureKind::Staircase) << QStringLiteral("Flächenberechnungen");
        QTest::newRow("trapezoid") << int(FigureKind::Trapezoid) << QStringLiteral("Flächenberechnungen1");
        QTest::newRow("none") << int(FigureKind::None) << QString();
        // clang-format on
    }
    void captionOfFigureKind() {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QCOMPARE(captionOf(FigureKind(kind)), caption);
    }

    // Every trapezoid that can be drawn is a convex figure whose area, from
    // its corners, is the area the drill expects - a top width of 1 included.
    void everyTrapezoidAgreesWithItsArea() {
        // The loops run through 5 * 5 * 10 * 10 = 2500 shapes, the same ranges that drawRanges
        // expects the window to ask for, with height and top width counted from 1 instead of 0.
        for (int topLine = 0; topLine <= 4; ++topLine)
            for (int height = 1; height <= 5; ++height)
                for (int leftLine = 0; leftLine <= 9; ++leftLine)
                    for (int topWidth = 1; topWidth <= 10; ++topWidth) {
                        const Trapezoid shape{topLine, height, leftLine, topWidth};
                        const QPolygon corners = trapezoidCorners(shape);
                        const QString where = QStringLiteral("top line %1, height %2, left line "
                                                             "%3, top width %4")
                                                  .arg(topLine)
                                                  .arg(height)
                                                  .arg(leftLine)
                                                  .arg(topWidth);
                        QVERIFY2(isConvex(corners), qPrintable(where));
                        QVERIFY2(std::llabs(doubleArea(corners)) ==
                                     2LL * BoxSize * BoxSize * trapezoidBoxes(shape),
                                 qPrintable(where));
                        QVERIFY2(corners.boundingRect().right() <= lineX(Columns) &&
                                     corners.boundingRect().bottom() <= lineY(Rows),
                                 qPrintable(where));
                    }
    }

    void staircaseDraws_data() {
        // clang-format off
        QTest::addColumn<QList<int>>("draws");
        // The draws are first column, first row, further rows, then one length per row. They start
        // from 0 and are raised by 1, 2, 1 and 3: 2, 1, 1, 3, 3 means column 3, row 3, two rows of
        // length 6. The count of boxes is one more than the lengths together, here 6 + 6 + 1 = 13,
        // and for the largest 8 * 10 + 1 = 81.
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("smallest") << QList<int>{0, 0, 0, 0} << 4 << 4 << 2;
        QTest::newRow("one row") << QList<int>{4, 1, 0, 5} << 9 << 13 << 3;
        QTest::newRow("13 boxes") << QList<int>{2, 1, 1, 3, 3} << 13 << 9 << 4;
        QTest::newRow("largest") << QList<int>{9, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7} << 81 << 20 << 12;
        // clang-format on
    }
    void staircaseDraws() {
        QFETCH(QList<int>, draws);
        QFETCH(int, boxes);
        QFETCH(int, lastColumn);
        QFETCH(int, lastRow);
        support::script(std::vector<int>(draws.begin(), draws.end()));
        const std::vector<Box> all = staircaseBoxes(drawStaircase());
        // Nothing may be left over: a generator that drew fewer rows would leave scripted values
        // behind, even if its boxes happened to look plausible.
        QCOMPARE(randomscript::remaining(), 0);
        QCOMPARE(int(all.size()), boxes);
        int maxColumn = 0, maxRow = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Compares each box with all earlier ones. The count alone would not reveal a box
            // listed twice in place of a missing one.
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY(!(all[i] == all[j]));
            maxColumn = std::max(maxColumn, all[i].column);
            maxRow = std::max(maxRow, all[i].row);
        }
        QCOMPARE(maxColumn, lastColumn);
        QCOMPARE(maxRow, lastRow);
    }

    void judging_data() {
        // clang-format off
        QTest::addColumn<double>("area");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("point") << 3.25 << "3.25" << true;
        QTest::newRow("trailing zero") << 3.25 << "3.250" << true;
        QTest::newRow("plus") << 3.25 << "+3.25" << true;
        QTest::newRow("leading blank") << 3.25 << " 3.25" << true;
        QTest::newRow("exponent") << 3.25 << "325e-2" << true;
        QTest::newRow("comma") << 3.25 << "3,25" << false;
        QTest::newRow("trailing blank") << 3.25 << "3.25 " << false;
        // Four boxes make one square centimetre, so 13 boxes are 13 / 4 = 3.25; the bare count of
        // boxes is not accepted as an area.
        QTest::newRow("boxes instead of cm2") << 3.25 << "13" << false;
        QTest::newRow("empty") << 3.25 << "" << false;
        QTest::newRow("whole") << 12.0 << "12" << true;
        // Text that is no number is judged as 0 instead of being refused, so it is right exactly
        // where the area itself is 0.
        QTest::newRow("letters read as 0") << 0.0 << "abc" << true;
        // clang-format on
    }
    void judging() {
        QFETCH(double, area);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(isRightArea(area, typed), right);
    }

    void correctionText() {
        // The decimal sign follows the locale in force when correction is called, so the locale
        // has to be set before each group of comparisons.
        support::useGermanLocale();
        QCOMPARE(correction(3.25), QStringLiteral("Richtig: 3,25 cm²"));
        QCOMPARE(correction(12.0), QStringLiteral("Richtig: 12 cm²"));
        support::useCLocale();
        QCOMPARE(correction(20.25), QStringLiteral("Richtig: 20.25 cm²"));
    }

    // Before any task: the hint and the empty paper, lines in their places.
    void emptyPaperAtStart() {
        // None of the functions above opens the window, so this is its first showing. Placed after
        // a test that sets a task, it would find that test's verdict and figure instead of the
        // hint and the empty paper.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionStaircaseArea, [&](QDialog*) {
            QCOMPARE(support::windows().area.windowTitle(), QStringLiteral("Flächenberechnungen"));
            QCOMPARE(support::windows().area.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!"));
            QVERIFY(support::windows().area.newTaskButton->isVisible());
            QVERIFY(!support::windows().area.checkButton->isVisible());
            QVERIFY(!support::windows().area.unusedEdit->isVisible());
            QCOMPARE(support::windows().area.palette().color(QPalette::Window),
                     QColor(230, 221, 213));
            const QString difference = firstDifference(NoFigure);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }));
    }

    // A staircase of 13 boxes: the exact boxes in green, then the verdict on
    // each spelling of its area.
    void staircaseVerdicts_data() {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("3.25") << "3.25" << true;
        QTest::newRow("3.250") << "3.250" << true;
        QTest::newRow("+3.25") << "+3.25" << true;
        QTest::newRow("leading blank") << " 3.25" << true;
        QTest::newRow("3,25") << "3,25" << false;
        QTest::newRow("trailing blank") << "3.25 " << false;
        // The four rows close in on the tolerance from both sides: 3.250009 and 3.249991 are
        // 0.000009 away from 3.25, while 3.25002 and 3.24998 are 0.00002 away.
        QTest::newRow("just within 0.00001 above") << "3.250009" << true;
        QTest::newRow("just within 0.00001 below") << "3.249991" << true;
        QTest::newRow("just outside 0.00001 above") << "3.25002" << false;
        QTest::newRow("just outside 0.00001 below") << "3.24998" << false;
        // clang-format on
    }
    void staircaseVerdicts() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // Read before the window opens, because earlier rows and tests have already added to the
        // same counters.
        const int total = support::score(1, AreaRow);
        const int rightCount = support::score(2, AreaRow);
        const int wrongCount = support::score(3, AreaRow);
        // The function passed in runs while the dialog is open. A failing check inside it leaves
        // only that function, so the score comparisons after it are still carried out.
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionStaircaseArea, [&](QDialog*) {
            // The draws must be in place before the click, since the click makes the figure. The
            // figure is then compared with one built directly from its measures, column 3, row 3
            // and two lengths of 6, so the picture is checked without relying on the window's own
            // record of it.
            support::script({2, 1, 1, 3, 3});
            QVERIFY(support::click(support::windows().area.newTaskButton));
            QVERIFY(!support::windows().area.newTaskButton->isVisible());
            QVERIFY(support::windows().area.checkButton->isVisible());
            QVERIFY(support::windows().area.correctionLabel->text().isEmpty());
            support::script({});
            const QString difference =
                firstDifference(boxesCoverage(staircaseBoxes({{3, 3}, {6, 6}})));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            support::typeInto(support::windows().area.answerEdit, typed);
            QVERIFY(support::click(support::windows().area.checkButton));
            QVERIFY(support::windows().area.newTaskButton->isVisible());
            QVERIFY(!support::windows().area.checkButton->isVisible());
            if (right) {
                QCOMPARE(support::windows().area.verdictLabel->text(),
                         QStringLiteral("Das Ergebnis ist richtig"));
                QVERIFY(support::windows().area.correctionLabel->text().isEmpty());
            } else {
                QCOMPARE(support::windows().area.verdictLabel->text(),
                         QStringLiteral("Das Ergebnis ist falsch"));
                QCOMPARE(support::windows().area.correctionLabel->text(),
                         support::onDesktop(QStringLiteral("Richtig: 3.25 cm²")));
            }
        }));
        // One task adds exactly one to the total and one to either the right or the wrong count;
        // the other count must stay as it was.
        QCOMPARE(support::score(1, AreaRow), total + 1);
        QCOMPARE(support::score(2, AreaRow), rightCount + (right ? 1 : 0));
        QCOMPARE(support::score(3, AreaRow), wrongCount + (right ? 0 : 1));
    }

    // The ranges each figure asks of the generator. Scripted draws are taken
    // modulo the range, so only the ranges asked show a range that is off.
    // Staircase: first box column (10), row (4), number of further rows (8),
    // then each row's length (8); trapezoid: top line (5), height (5), left
    // line (10), top width (10).
    void drawRanges_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<std::vector<int>>("ranges");
        // The third draw decides how many lengths follow: 2 further rows make three rows and thus
        // three ranges of 8 after the range for the row count. With 0, as in the next row, only
        // one length is asked for.
        QTest::newRow("staircase of three rows")
            << &Ui::MainWindow::actionStaircaseArea << std::vector<int>{2, 1, 2, 3, 3, 3} << std::vector<int>{10, 4, 8, 8, 8, 8};
        QTest::newRow("staircase of one row")
            << &Ui::MainWindow::actionStaircaseArea << std::vector<int>{9, 3, 0, 7} << std::vector<int>{10, 4, 8, 8};
        QTest::newRow("trapezoid") << &Ui::MainWindow::actionTrapezoidArea << std::vector<int>{1, 2, 2, 4}
                                   << std::vector<int>{5, 5, 10, 10};
        // clang-format on
    }
    void drawRanges() {
        QFETCH(support::MenuCommand, command);
        QFETCH(std::vector<int>, draws);
        QFETCH(std::vector<int>, ranges);
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            // A figure left unjudged hides the button for a new task, and then the click below
            // would fail. Judging it first brings the button back.
            if (!support::windows().area.newTaskButton->isVisible())
                QVERIFY(support::click(support::windows().area.checkButton));
            support::script(draws);
            QVERIFY(support::click(support::windows().area.newTaskButton));
            QCOMPARE(randomscript::remaining(), 0);
            QCOMPARE(randomscript::requested(), ranges);
            // Judges the figure so that none is left pending for the next row, which may open the
            // window through the other command.
            QVERIFY(support::click(support::windows().area.checkButton));
        }));
    }

    void largestStaircase() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionStaircaseArea, [&](QDialog*) {
            support::script({9, 3, 7, 7, 7, 7, 7, 7, 7, 7, 7});
            QVERIFY(support::click(support::windows().area.newTaskButton));
            // The highest draws give column 9 + 1 = 10, row 3 + 2 = 5, 7 + 1 = 8 rows and lengths
            // of 7 + 3 = 10. That makes 81 boxes or 81 / 4 = 20.25, so the typed 20.2 is wrong and
            // brings up the correction.
            const QString difference =
                firstDifference(boxesCoverage(staircaseBoxes({{10, 5}, std::vector<int>(8, 10)})));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            support::typeInto(support::windows().area.answerEdit, QStringLiteral("20.2"));
            QVERIFY(support::click(support::windows().area.checkButton));
            QCOMPARE(support::windows().area.correctionLabel->text(),
                     support::onDesktop(QStringLiteral("Richtig: 20.25 cm²")));
        }));
    }

    // Trapezoids through the second menu command: the green polygon on the
    // paper and its area judged right.
    void trapezoids_data() {
        // clang-format off
        QTest::addColumn<int>("topLine");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("leftLine");
        QTest::addColumn<int>("topWidth");
        QTest::addColumn<QString>("area");
        // In these rows the lower side is two boxes shorter than the top, or one box long when the
        // top is 1. Top 5 and height 2 give (5 + 3) / 2 * 2 = 8 boxes, a quarter of which is 2;
        // top 2 leaves a lower side of 0, a triangle of 3 boxes or 0.75.
        QTest::newRow("triangle, top width 2") << 1 << 3 << 2 << 2 << "0.75";
        QTest::newRow("parallelogram of top width 1, flat") << 0 << 1 << 0 << 1 << "0.25";
        QTest::newRow("parallelogram of top width 1, tall") << 4 << 5 << 9 << 1 << "1.25";
        QTest::newRow("top width 5, height 2") << 2 << 2 << 4 << 5 << "2";
        QTest::newRow("widest, tallest") << 4 << 5 << 9 << 10 << "11.25";
        QTest::newRow("height 3 slants through thirds") << 0 << 3 << 0 << 7 << "4.5";
        // clang-format on
    }
    void trapezoids() {
        QFETCH(int, topLine);
        QFETCH(int, height);
        QFETCH(int, leftLine);
        QFETCH(int, topWidth);
        QFETCH(QString, area);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionTrapezoidArea, [&](QDialog*) {
            QCOMPARE(support::windows().area.windowTitle(), QStringLiteral("Flächenberechnungen1"));
            if (!support::windows().area.newTaskButton->isVisible())
                QVERIFY(support::click(support::windows().area.checkButton));
            // The generator counts from 0, so height and top width are scripted one lower than the
            // shape needs: height 5 is draw 4, the highest in a range of 5.
            support::script({topLine, height - 1, leftLine, topWidth - 1});
            QVERIFY(support::click(support::windows().area.newTaskButton));
            const QString difference = firstDifference(
                polygonCoverage(trapezoidCorners({topLine, height, leftLine, topWidth})));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            support::typeInto(support::windows().area.answerEdit, area);
            QVERIFY(support::click(support::windows().area.checkButton));
            QCOMPARE(support::windows().area.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis ist richtig"));
        }));
    }

    // Closing with a figure pending keeps it: the other command sets only the
    // caption, and the figure is judged by its own area.
    void pendingFigureSurvivesReopening() {
        const int total = support::score(1, AreaRow);
        const int rightCount = support::score(2, AreaRow);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionStaircaseArea, [&](QDialog*) {
            // All draws at 0 give the smallest staircase: column 1, row 2, one row of length 3,
            // hence 4 boxes or 1 square centimetre. The right answer is typed but not checked
            // before the window closes.
            support::script({0, 0, 0, 0});
            QVERIFY(support::click(support::windows().area.newTaskButton));
            support::typeInto(support::windows().area.answerEdit, QStringLiteral("1"));
        }));
        // The task is already counted although no verdict has been given. The last comparisons
        // show that judging it later raises only the count of right answers and not the total
        // again.
        QCOMPARE(support::score(1, AreaRow), total + 1);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionTrapezoidArea, [&](QDialog*) {
            QCOMPARE(support::windows().area.windowTitle(), QStringLiteral("Flächenberechnungen1"));
            QCOMPARE(support::windows().area.answerEdit->text(), QStringLiteral("1"));
            QVERIFY(!support::windows().area.newTaskButton->isVisible());
            QVERIFY(support::windows().area.checkButton->isVisible());
            // The window now bears the trapezoid caption, yet the paper must still show the
            // staircase and the typed 1 must be judged against it; redrawing or clearing on
            // opening would fail here.
            const QString difference =
                firstDifference(boxesCoverage(staircaseBoxes({{1, 2}, {3}})));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QVERIFY(support::click(support::windows().area.checkButton));
            QCOMPARE(support::windows().area.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis ist richtig"));
        }));
        QCOMPARE(support::score(1, AreaRow), total + 1);
        QCOMPARE(support::score(2, AreaRow), rightCount + 1);
    }
};

QTEST_MAIN(TestAreaDrill)
#include "test_areadrill.moc"
