// SPDX-License-Identifier: GPL-3.0-or-later
// The set square on its own: the turning of its points, its picture at several
// angles over a plain coloured parent, and the mouse passing through it to the
// controls beneath. The board's handlers are tested in test_setsquare_board.

#include "geometry/setsquare.h"
#include "toolkit/roundhandle.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using setsquare::Centre;

namespace {

// Seen through the set square where its picture is transparent.
const QColor background(255, 255, 0);

// A parent painted in the background colour with a board-like image control
// below the set square, as on the board window.
struct Stage {
    // Owns the widgets of the stage: the two raw pointers below are children of this widget and
    // are deleted along with it.
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    PaintSurface* board = nullptr;
    SetSquare* setSquare = nullptr;

    // The set square is created after the board and so lies above it, as siblings stack in order
    // of creation. A failed QVERIFY leaves only this constructor; the test that made the stage
    // goes on, but is marked as failed.
    Stage() {
        parent->resize(700, 700);
        // Without this the child windows' parent would not be filled with the palette's Window
        // colour, which is the background the tests look for.
        parent->setAutoFillBackground(true);
        QPalette palette = parent->palette();
        palette.setColor(QPalette::Window, background);
        parent->setPalette(palette);
        board = new PaintSurface(parent.get());
        board->setGeometry(0, 0, 700, 700);
        // The board covers the whole parent, so it needs the same colour: it is what shows through
        // the set square while it exists.
        board->canvas().fill(background);
        setSquare = new SetSquare(parent.get());
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    }

    // Turning takes two steps, since the tests read the picture right after: first the angle, then
    // a redraw that uses it.
    void turnTo(double angle) {
        setSquare->angle = angle;
        setSquare->redraw();
    }

    // What the pupil sees at a point of the set square: its own pixel laid
    // over the parent.
    QColor seen(int x, int y) const {
        // Grabbing the parent paints its children in stacking order, so transparent pixels let the
        // board through. The set square's position is added because the picture is in the parent's
        // coordinates.
        const QImage shot = parent->grab().toImage();
        return shot.pixelColor(setSquare->x() + x, setSquare->y() + y);
    }
};

// The ink of a text written alone, upright, with its top left corner at
// (x, y), in the font the set square writes its numbers in.
QList<QPoint> textInk(const SetSquare& setSquare, int x, int y, const QString& text) {
    // The paper has the set square's font and size, so the text is laid out under the same
    // conditions and its coordinates can be compared without conversion.
    PaintSurface paper;
    paper.setFont(setSquare.font());
    paper.resize(setSquare.size());
    paper.canvas().fill(Qt::white);
    paper.canvas().font.size = 12;
    paper.canvas().font.color = Qt::black;
    paper.canvas().textOut(x, y, text);
    // A two-digit number at 12 points fits well inside 60 x 40 pixels.
    const QImage written = paper.bitmap().copy(QRect(x, y, 60, 40));
    // Only fully black pixels count. Grey ones from smoothed edges depend on what lies beneath and
    // could not be compared. Adding x and y turns places in the copy back into places on the set
    // square.
    QList<QPoint> ink;
    for (int py = 0; py < written.height(); ++py)
        for (int px = 0; px < written.width(); ++px)
            if (written.pixelColor(px, py) == QColor(Qt::black))
                ink << QPoint(x + px, y + py);
    return ink;
}

} // namespace

// Each test builds what it needs, so the tests share no state and may run in any order or alone.
class TestSetSquare : public QObject {
    Q_OBJECT
private slots:
    // Positive angles turn counterclockwise as seen on the screen, where y grows downwards. With
    // dx and dy measured from (300, 300), the result is x = 300 + dx cos + dy sin and y = 300 - dx
    // sin + dy cos, rounded to whole pixels.
    void turning_data() {
        // clang-format off
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QPoint>("turned");

        QTest::newRow("0: left end of the long edge") << 20 << 300 << 0.0 << QPoint(20, 300);
        QTest::newRow("0: right end of the long edge") << 580 << 300 << 0.0 << QPoint(580, 300);
        QTest::newRow("0: right angle") << 300 << 580 << 0.0 << QPoint(300, 580);
        QTest::newRow("0: straight above the centre") << 300 << 20 << 0.0 << QPoint(300, 20);
        QTest::newRow("90: right end goes to the top") << 580 << 300 << 90.0 << QPoint(300, 20);
        QTest::newRow("90: left end goes to the bottom") << 20 << 300 << 90.0 << QPoint(300, 580);
        QTest::newRow("90: right angle points right") << 300 << 580 << 90.0 << QPoint(580, 300);
        QTest::newRow("180") << 20 << 300 << 180.0 << QPoint(580, 300);
        QTest::newRow("270") << 580 << 300 << 270.0 << QPoint(300, 580);
        QTest::newRow("360: right end") << 580 << 300 << 360.0 << QPoint(580, 300);
        QTest::newRow("360: right angle") << 300 << 580 << 360.0 << QPoint(300, 580);
        // 280 x cos 45 is 197.99, so the point comes to (497.99, 102.01) and is rounded to (498,
        // 102).
        QTest::newRow("45: right end") << 580 << 300 << 45.0 << QPoint(498, 102);
        QTest::newRow("-45: angle scale tick") << 480 << 300 << -45.0 << QPoint(427, 427);
        QTest::newRow("centre at 37") << 300 << 300 << 37.0 << QPoint(300, 300);
        // Exact halves go to the even neighbour, not up.
        QTest::newRow("half x: 300.5 -> 300") << 301 << 300 << 60.0 << QPoint(300, 299);
        QTest::newRow("half x: 302.5 -> 302") << 305 << 300 << 60.0 << QPoint(302, 296);
        QTest::newRow("half x: 299.5 -> 300") << 299 << 300 << -60.0 << QPoint(300, 299);
        QTest::newRow("half y: 300.5 -> 300") << 301 << 300 << -30.0 << QPoint(301, 300);
        QTest::newRow("half y: 299.5 -> 300") << 301 << 300 << 30.0 << QPoint(301, 300);
        // clang-format on
    }
    void turning() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(double, degrees);
        QFETCH(QPoint, turned);
        QCOMPARE(setsquare::turned(QPoint(x, y), degrees), turned);
    }

    // Over the whole set square: 0 and 360 leave every point in place, a
    // quarter turn is exact, and the centre stays put at every angle.
    void turningKeepsShape() {
        // The step of 7 divides 560, so the grid contains both ends, 20 and 580, as well as the
        // centre at 300.
        for (int y = 20; y <= 580; y += 7) {
            for (int x = 20; x <= 580; x += 7) {
                const QPoint p(x, y);
                QCOMPARE(setsquare::turned(p, 0), p);
                QCOMPARE(setsquare::turned(p, 360), p);
                // In a quarter turn the distance below the centre becomes the distance to the
                // right of it, and the distance to the right becomes the distance above: (580,
                // 300) goes to (300, 20).
                QCOMPARE(setsquare::turned(p, 90),
                         QPoint(Centre.x() + (y - Centre.y()), Centre.y() - (x - Centre.x())));
            }
        }
        // Goes beyond a full turn in both directions, so angles below 0 and above 360 are covered
        // too.
        for (int degrees = -360; degrees <= 720; ++degrees)
            QCOMPARE(setsquare::turned(Centre, degrees), QPoint(300, 300));
    }

    void creation() {
        Stage stage;
        QCOMPARE(stage.setSquare->geometry(), QRect(25, 25, 600, 600));
        QCOMPARE(stage.setSquare->angle, 0.0);
        QVERIFY(stage.setSquare->isVisible());
        QVERIFY(!stage.setSquare->isEnabled());
        // Being disabled would not be enough for the mouse to reach a sibling underneath; this
        // attribute makes Qt leave the widget out when it looks for the receiver.
        QVERIFY(stage.setSquare->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // Points are in the set square's own coordinates. A row with true expects black, one with
    // false a transparent pixel. The scale is 3 pixels to the millimetre from the centre, so tick
    // 1.1 is at x 300 + 33 = 333 and the spacing tick for 8 mm at y 300 + 24 = 324.
    void picture_data() {
        // clang-format off
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("line");

        QTest::newRow("0: long edge, left end") << 0.0 << QPoint(20, 300) << true;
        QTest::newRow("0: long edge, middle") << 0.0 << QPoint(100, 300) << true;
        QTest::newRow("0: long edge, last pixel") << 0.0 << QPoint(579, 300) << true;
        QTest::newRow("0: above the long edge") << 0.0 << QPoint(100, 290) << false;
        QTest::newRow("0: far above the centre") << 0.0 << QPoint(300, 100) << false;
        QTest::newRow("0: centimetre tick 1, lower end") << 0.0 << QPoint(330, 309) << true;
        QTest::newRow("0: millimetre tick 1.1") << 0.0 << QPoint(333, 304) << true;
        QTest::newRow("0: below the millimetre tick") << 0.0 << QPoint(333, 306) << false;
        QTest::newRow("0: left short edge") << 0.0 << QPoint(160, 440) << true;
        QTest::newRow("0: right short edge") << 0.0 << QPoint(440, 440) << true;
        QTest::newRow("0: right angle") << 0.0 << QPoint(300, 580) << true;
        QTest::newRow("0: outside the right angle") << 0.0 << QPoint(300, 585) << false;
        QTest::newRow("0: centre") << 0.0 << QPoint(300, 300) << true;
        QTest::newRow("0: centre line") << 0.0 << QPoint(300, 500) << true;
        QTest::newRow("0: angle tick at -45") << 0.0 << QPoint(427, 427) << true;
        QTest::newRow("0: spacing tick 8 mm, left") << 0.0 << QPoint(210, 324) << true;
        QTest::newRow("0: spacing tick 8 mm, right") << 0.0 << QPoint(390, 324) << true;
        QTest::newRow("0: first parallel") << 0.0 << QPoint(250, 330) << true;
        QTest::newRow("0: last parallel") << 0.0 << QPoint(379, 450) << true;
        QTest::newRow("0: between the parallels") << 0.0 << QPoint(250, 337) << false;

        // This is the last pixel of the long edge at 0 degrees, (579, 300), after a quarter turn.
        // The left end (20, 300) likewise becomes (300, 580), checked two rows below.
        QTest::newRow("90: long edge, top") << 90.0 << QPoint(300, 21) << true;
        QTest::newRow("90: long edge") << 90.0 << QPoint(300, 100) << true;
        QTest::newRow("90: long edge, bottom end") << 90.0 << QPoint(300, 580) << true;
        QTest::newRow("90: where the edge was at 0") << 90.0 << QPoint(100, 300) << false;
        QTest::newRow("90: left of the long edge") << 90.0 << QPoint(290, 100) << false;
        QTest::newRow("90: upper short edge") << 90.0 << QPoint(440, 160) << true;
        QTest::newRow("90: lower short edge") << 90.0 << QPoint(440, 440) << true;
        QTest::newRow("90: near the right angle") << 90.0 << QPoint(570, 310) << true;
        QTest::newRow("90: centre") << 90.0 << QPoint(300, 300) << true;
        QTest::newRow("90: centre line") << 90.0 << QPoint(500, 300) << true;
        QTest::newRow("90: where the centre line was") << 90.0 << QPoint(300, 590) << false;
        QTest::newRow("90: first parallel") << 90.0 << QPoint(330, 250) << true;
        // The lower end of the tick at 0 degrees, (330, 309), is 30 right of and 9 below the
        // centre; turned, it is 9 right of and 30 above it.
        QTest::newRow("90: centimetre tick 1") << 90.0 << QPoint(309, 270) << true;
        // The spacing ticks cover 95 to 86 pixels left and 85 to 94 pixels
        // right of the centre line. Turned by 90 degrees they stand upright
        // and are drawn upwards, and cover the same pixels turned: 95 to 86
        // below the centre line and 85 to 94 above it.
        QTest::newRow("90: spacing tick 21 mm, left column, first pixel") << 90.0 << QPoint(363, 395) << true;
        QTest::newRow("90: spacing tick 21 mm, left column, last pixel") << 90.0 << QPoint(363, 386) << true;
        QTest::newRow("90: spacing tick 21 mm, left column, end") << 90.0 << QPoint(363, 385) << false;
        QTest::newRow("90: spacing tick 49 mm, right column, first pixel") << 90.0 << QPoint(447, 215) << true;
        QTest::newRow("90: spacing tick 49 mm, right column, last pixel") << 90.0 << QPoint(447, 206) << true;
        QTest::newRow("90: spacing tick 49 mm, right column, end") << 90.0 << QPoint(447, 205) << false;
        QTest::newRow("0: spacing tick 21 mm, left column, end") << 0.0 << QPoint(215, 363) << false;
        QTest::newRow("0: spacing tick 49 mm, right column, last pixel") << 0.0 << QPoint(394, 447) << true;

        QTest::newRow("360: long edge") << 360.0 << QPoint(100, 300) << true;
        QTest::newRow("360: above the edge") << 360.0 << QPoint(300, 100) << false;
        // clang-format on
    }
    void picture() {
        QFETCH(double, angle);
        QFETCH(QPoint, point);
        QFETCH(bool, line);
        Stage stage;
        // Drawn at another angle first, so a leftover of an earlier picture
        // would show.
        stage.turnTo(angle == 0.0 ? 90.0 : 0.0);
        stage.turnTo(angle);
        // The canvas shows what the set square drew itself, the next check what reaches the
        // screen. A spot filled with the background colour would pass the second but not the
        // first.
        QCOMPARE(stage.setSquare->canvas().pixel(point.x(), point.y()),
                 line ? QColor(Qt::black) : QColor(Qt::transparent));
        QCOMPARE(stage.seen(point.x(), point.y()), line ? QColor(Qt::black) : background);
    }

    void fullTurnDrawsTheSamePicture() {
        Stage stage;
        // Taken without a call to turnTo, so it relies on the picture being drawn at creation. The
        // deep copy keeps its pixels through later redraws.
        const QImage atZero = stage.setSquare->bitmap().copy();
        stage.turnTo(360);
        QCOMPARE(stage.setSquare->bitmap(), atZero);
        stage.turnTo(1);
        // One degree must alter the picture; otherwise the equality above could come from a redraw
        // that does nothing.
        QVERIFY(stage.setSquare->bitmap() != atZero);
    }

    void centreDrawnAtEveryAngle() {
        Stage stage;
        for (int degrees = 0; degrees <= 360; degrees += 5) {
            stage.turnTo(degrees);
            QVERIFY2(stage.setSquare->canvas().pixel(Centre.x(), Centre.y()) == QColor(Qt::black),
                     qPrintable(QStringLiteral("angle %1").arg(degrees)));
        }
    }

    // Every number is written upright with its anchor turned: its ink is
    // exactly where the same text lies when written unturned at that anchor.
    void numbersStayUpright_data() {
        // clang-format off
        QTest::addColumn<double>("angle");
        QTest::newRow("0") << 0.0;
        QTest::newRow("45") << 45.0;
        QTest::newRow("90") << 90.0;
        QTest::newRow("200") << 200.0;
        // clang-format on
    }
    void numbersStayUpright() {
        QFETCH(double, angle);
        Stage stage;
        stage.turnTo(angle);
        // Anchors lie 30 pixels apart, 15 below the long edge, with the positive numbers 3 further
        // to the right: 1 has its anchor at (333, 315) and -1 at (270, 315). No number is looked
        // for at the centre.
        for (int i = -7; i <= 7; ++i) {
            if (i == 0)
                continue;
            const QPoint anchor = setsquare::turned({30 * i + (i < 0 ? 300 : 303), 315}, angle);
            const QString text = QString::number(i);
            // The shift of 6 pixels is applied after turning, so it always goes left and up on the
            // screen. At 90 degrees the anchor of 1 becomes (315, 267) and its text starts at
            // (309, 261).
            const QList<QPoint> ink =
                textInk(*stage.setSquare, anchor.x() - 6, anchor.y() - 6, text);
            // With no ink the loop below would check nothing and pass.
            QVERIFY(!ink.isEmpty());
            // Asks that the ink is there, not that the rest is empty, since lines of the set
            // square may run close to a number.
            for (const QPoint& p : ink)
                QVERIFY2(
                    stage.setSquare->canvas().pixel(p.x(), p.y()) == QColor(Qt::black),
                    qPrintable(QStringLiteral("%1 at (%2, %3)").arg(text).arg(p.x()).arg(p.y())));
        }
    }

    // Presses, moves and releases over the set square reach the control
    // beneath it, in that control's coordinates.
    void mousePassesThrough() {
        Stage stage;
        QSignalSpy down(stage.board, &PaintSurface::mouseDown);
        QSignalSpy up(stage.board, &PaintSurface::mouseUp);
        // Events go to the window and not to a widget, so Qt itself has to find the receiver,
        // which is what this test is about.
        QWindow* window = stage.parent->windowHandle();
        // (25 + 100, 25 + 300) lies on the long edge's black line.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(125, 325));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200, 400));
        QCOMPARE(down.size(), 1);
        // The board starts at (0, 0), so its coordinates equal the window's. Measured from the set
        // square, the press would be at (100, 300).
        QCOMPARE(down.at(0).at(1).toInt(), 125);
        QCOMPARE(down.at(0).at(2).toInt(), 325);
        QCOMPARE(up.size(), 1);
        QCOMPARE(up.at(0).at(1).toInt(), 200);
        QCOMPARE(up.at(0).at(2).toInt(), 400);
    }

    void releasingLeavesNothingBehind() {
        Stage stage;
        QPointer<SetSquare> watch = stage.setSquare;
        // Takes the child over from its parent. Deleting a QWidget also removes it from the
        // parent's children, so the stage does not delete it a second time.
        std::unique_ptr<SetSquare> setSquare(stage.setSquare);
        setSquare.reset();
        QVERIFY(watch.isNull());
        const QImage shot = stage.parent->grab().toImage();
        // In the parent this is point (100, 300) of the set square, on the long edge, which was
        // black before.
        QCOMPARE(shot.pixelColor(125, 325), background);
    }

    void shapeIsARedCircle() {
        QWidget parent;
        parent.resize(100, 100);
        auto* shape = new RoundHandle(&parent);
        shape->setGeometry(10, 10, 20, 20);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const QImage shot = shape->grab().toImage();
        // The picture is of the shape alone, so (10, 10) is its middle. (3, 10) is 7 pixels away
        // and inside the circle of radius 10; the corner (0, 0) is about 14 away and outside.
        QCOMPARE(shot.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(3, 10), QColor(Qt::red));
        QVERIFY(shot.pixelColor(0, 0) != QColor(Qt::red));
    }

    void shapeReportsTheMouseInItsOwnCoordinates() {
        QWidget parent;
        parent.resize(100, 100);
        auto* shape = new RoundHandle(&parent);
        shape->setGeometry(40, 30, 20, 20);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy down(shape, &RoundHandle::mouseDown);
        QSignalSpy move(shape, &RoundHandle::mouseMove);
        QSignalSpy up(shape, &RoundHandle::mouseUp);
        QWindow* window = parent.windowHandle();
        // (45, 37) in the window is (5, 7) in the shape, which sits at (40, 30).
        QTest::mousePress(window, Qt::RightButton, {}, QPoint(45, 37));
        QTest::mouseMove(window, QPoint(70, 80));
        QTest::mouseRelease(window, Qt::RightButton, {}, QPoint(70, 80));
        QCOMPARE(down.size(), 1);
        QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(QPoint(down.at(0).at(1).toInt(), down.at(0).at(2).toInt()), QPoint(5, 7));
        QVERIFY(!move.isEmpty());
        // A move reports the set of buttons held down, whereas press and release report the single
        // button that changed. The last move is taken because there may be more than one.
        QCOMPARE(move.last().at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));
        // (70, 80) lies outside the 20 x 20 shape. Qt keeps sending the mouse to the widget that
        // was pressed until the release, so a drag goes on with coordinates beyond its size.
        QCOMPARE(QPoint(move.last().at(1).toInt(), move.last().at(2).toInt()), QPoint(30, 50));
        QCOMPARE(up.size(), 1);
        QCOMPARE(up.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(QPoint(up.at(0).at(1).toInt(), up.at(0).at(2).toInt()), QPoint(30, 50));
    }
};

QTEST_MAIN(TestSetSquare)
#include "test_setsquare.moc"
