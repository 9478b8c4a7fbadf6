// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry drawing board through the menu, its buttons and the mouse, as
// a pupil uses it; the checks read the board's pixels and the texts. The
// keyboard's way to the same board is tests/geometry/test_boardkeyboard.cpp.

#include "boardfixture.h"
#include "tests/support/app.h"

#include "geometry/boardcursor.h"
#include "geometry/geometryboardwindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>

using namespace boardfixture;

namespace {

// The hint on an untouched window and again after "Neu" in a reflection task. Going back to
// "Punkt" by hand gives a shorter text, the first sentence without its full stop, which
// reflectionTools checks separately.
const QString StartHint = QStringLiteral(
    "Klicke mit der linken Maustaste auf den Punkt. Zum Zeichnen von Linien Linientyp anklicken.");

// The pixels in which two pictures of the board differ.
QRect changed(const QImage& before, const QImage& after) {
    // The rectangle starts out null, and uniting a null rectangle with a 1 x 1 one gives the
    // latter, so it grows into the smallest rectangle around the differing pixels. Equal pictures
    // leave it null, hence isEmpty(). Pixels inside it need not have changed, so a stray mark far
    // away shows as a rectangle that is too large.
    QRect area;
    // The loops take their bounds from the first picture and read the second at the same places,
    // so both must have the same size.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

// The tests share one running program, so those that open the board first hand support::script the
// numbers that fix its task. Their checks run in the function given to openFromMenu, while the
// board is open. QVERIFY and QCOMPARE return from the function they stand in, so a failed check
// there leaves just that function: the test counts as failed, but code after openFromMenu can
// still run.
class TestBoardMouse : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, ahead of the first test. Tests that depend on untouched windows
    // call restartProgram() themselves instead of relying on their place in the order.
    void initTestCase() { support::startProgram(); }
    // Runs after each test and each data row, so that numbers scripted for one do not carry over
    // into the next.
    void cleanup() { support::script({}); }

    // The board as the pupil first finds it, on windows nobody has touched.
    void beforeAnyTask() {
        support::restartProgram();
        // No caption until a menu command gives it one, which it does before
        // the pupil sees the board.
        QVERIFY(support::windows().geometryBoard.windowTitle().isEmpty());
        QCOMPARE(support::windows().geometryBoard.taskLabel->text(), QString());
        QCOMPARE(support::windows().geometryBoard.hintLabel->text(), StartHint);
        // 832 x 555 is the whole board, so a single pixel of another colour fails the check:
        // before the first task there is neither squared paper nor a mark.
        QCOMPARE(count(QRect(0, 0, 832, 555), White), 832 * 555);
        // The window is not open here, and isVisible() is false for every child of a closed
        // window. isVisibleTo() asks whether the handle would show if the window did, so it still
        // tells a hidden handle from one that merely waits for its window.
        QVERIFY(!support::windows().geometryBoard.setSquareHandle->isVisibleTo(
            &support::windows().geometryBoard));
        QCOMPARE(support::windows().geometryBoard.setSquareButton->text(),
                 QStringLiteral("&Geodreieck an"));
        // no tool name or answer is cut off
        for (QRadioButton* radio : support::windows().geometryBoard.findChildren<QRadioButton*>())
            QVERIFY2(radio->width() >= radio->sizeHint().width(), qPrintable(radio->text()));
    }

    // One row for each of the seven menu commands that lead to the board. A command is a pointer
    // to a member of Ui::MainWindow, so the rows can be built without reaching for the running
    // main window.
    void toolsPerTask_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QString>("caption");
        // Object names joined by single spaces, in the order in which toolsPerTask goes through
        // the widgets. The comparison is of whole strings, so the right names in another order
        // fail; this is why angleAnswerPanel stands between the check button and the three tools
        // in the last row.
        QTest::addColumn<QString>("shown"); // of the tools, the checks and the answers' panel
        QTest::addColumn<QString>("task");
        // The measures follow from the scripted numbers: zeros give the 3 x 2 x 1 cuboid of this
        // row, while 5, 2, 4 give the 8 x 6 x 5 one in squaredPaperAndLargestCuboid.
        QTest::newRow("cuboid") << &Ui::MainWindow::actionCuboidDrawing
                                << "Räumliches Zeichnen"
                                << "cuboidCheckButton solidLineButton dottedLineButton"
                                << "Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = 3 "
                                   "cm,Tiefe = 2 cm, Höhe = 1 cm";
        QTest::newRow("lines") << &Ui::MainWindow::actionLineDrawing
                               << "Geraden zeichnen"
                               << "solidLineButton dottedLineButton"
                               << "Zeichne eine zur Gerade g senkrechte Gerade durch den Punkt A";
        // The two reflections and the two searches show the same four controls, so their rows
        // differ in caption and task text alone.
        const QString radio = QStringLiteral("reflectionCheckButton pointToolRadioButton solidLineToolRadioButton dottedLineToolRadioButton");
        QTest::newRow("axis") << &Ui::MainWindow::actionAxisReflection
                              << "Achsenspiegelung" << radio
                              << "Spiegele das vorgegebene Dreieck an der Gerade";
        QTest::newRow("point") << &Ui::MainWindow::actionPointReflection
                               << "Punktspiegelung" << radio
                               << "Spiegele das vorgegebene Dreieck am Punkt Z";
        QTest::newRow("line search")
            << &Ui::MainWindow::actionFindMirrorLine
            << "Spiegelgerade suchen" << radio << "Suche zu den Dreiecken die Spiegelgerade";
        QTest::newRow("point search")
            << &Ui::MainWindow::actionFindMirrorPoint
            << "Suche den Spiegelpunkt" << radio << "Suche zu den Dreiecken den Spiegelpunkt";
        QTest::newRow("angles") << &Ui::MainWindow::actionAngleTypes
                                << "Winkelarten"
                                << "reflectionCheckButton angleAnswerPanel pointToolRadioButton solidLineToolRadioButton dottedLineToolRadioButton"
                                << "Klicke die richtige Winkelart an";
        // clang-format on
    }
    void toolsPerTask() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, task);
        // One list serves all rows, whichever task the command sets. Zeros keep the cuboid's
        // measures in its task text predictable.
        support::script({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
            QCOMPARE(dialog, static_cast<QDialog*>(&support::windows().geometryBoard));
            QCOMPARE(support::windows().geometryBoard.windowTitle(), caption);
            QStringList visible;
            // The element type is spelled out because the members are pointers to different widget
            // classes, from which the compiler could not deduce one common type.
            for (QWidget* w : std::initializer_list<QWidget*>{
                     support::windows().geometryBoard.cuboidCheckButton,
                     support::windows().geometryBoard.solidLineButton,
                     support::windows().geometryBoard.dottedLineButton,
                     support::windows().geometryBoard.reflectionCheckButton,
                     support::windows().geometryBoard.angleAnswerPanel,
                     support::windows().geometryBoard.pointToolRadioButton,
                     support::windows().geometryBoard.solidLineToolRadioButton,
                     support::windows().geometryBoard.dottedLineToolRadioButton})
                if (w->isVisible())
                    visible << w->objectName();
            QCOMPARE(visible.join(u' '), shown);
            // These controls belong to every task, so they are checked one by one and not listed
            // in the rows; the message names the one that is missing.
            for (QWidget* w : std::initializer_list<QWidget*>{
                     support::windows().geometryBoard.newTaskButton,
                     support::windows().geometryBoard.closeButton,
                     support::windows().geometryBoard.setSquareButton,
                     support::windows().geometryBoard.setSquareAngleSpinBox,
                     support::windows().geometryBoard.boardSurface,
                     support::windows().geometryBoard.taskLabel,
                     support::windows().geometryBoard.hintLabel})
                QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QCOMPARE(support::windows().geometryBoard.taskLabel->text(), task);
            // "Punkt" is selected even in the cuboid and line tasks, where the radio buttons are
            // hidden, so a later reflection task does not start with a tool left over from before.
            QVERIFY(support::windows().geometryBoard.pointToolRadioButton->isChecked());
            // "Abbruch" closes the board
            QVERIFY(support::click(support::windows().geometryBoard.closeButton));
            QVERIFY(!support::windows().geometryBoard.isVisible());
            // 3 is neither QDialog::Rejected (0) nor QDialog::Accepted (1), so closing by a plain
            // reject() or accept() would fail here.
            QCOMPARE(support::windows().geometryBoard.result(), 3);
        }));
    }

    void squaredPaperAndLargestCuboid() {
        // These numbers make the cuboid 8 cm broad, 6 cm deep and 5 cm high. In the picture a
        // centimetre is 60 pixels for breadth and height, and 30 pixels across and 30 up for
        // depth. From (27, 517) the front therefore ends at x 27 + 480 = 507, and the far upper
        // right corner is at (507 + 180, 517 - 180 - 300) = (687, 37).
        support::script({5, 2, 4});
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCuboidDrawing, [&](QDialog*) {
            QCOMPARE(support::windows().geometryBoard.taskLabel->text(),
                     QStringLiteral("Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = 8 "
                                    "cm,Tiefe = 6 cm, Höhe = 5 cm"));
            // 27 vertical lines from y 20 up to, not including, y 536
            for (int x = 26; x <= 806; x += 30) {
                QCOMPARE(pixel(x, 19), White);
                QCOMPARE(pixel(x, 20), Black);
                QCOMPARE(pixel(x, 535), Black);
                QCOMPARE(pixel(x, 536), White);
            }
            // 17 horizontal lines from x 20 up to, not including, x 812
            for (int y = 38; y <= 518; y += 30) {
                QCOMPARE(pixel(19, y), White);
                QCOMPARE(pixel(20, y), Black);
                QCOMPARE(pixel(811, y), Black);
                QCOMPARE(pixel(812, y), White);
            }
            QCOMPARE(pixel(807, 300), White); // right of the last vertical line
            // The square lies between the lines at x 26 and 56 and at y 38 and 68, which leaves 29
            // pixels each way. Lines two pixels thick would already make the count too small.
            QCOMPARE(count(QRect(27, 39, 29, 29), White), 29 * 29); // inside one square
            // the start point: "X" up and left of the grid corner (26, 518),
            // "A" below and left of it
            QVERIFY(count(QRect(21, 510, 5, 8), Black) > 0);
            QVERIFY(count(QRect(13, 519, 8, 13), Black) > 0);
            // The solution is drawn in red, so there must be none before "Prüfen"; otherwise the
            // red checks below would prove nothing.
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);

            QVERIFY(support::click(support::windows().geometryBoard.cuboidCheckButton));
            // Kept to compare with the picture after the second press.
            const QImage once = board();
            // the front edge, solid, one pixel above the grid line
            QCOMPARE(share({27, 517}, {506, 517}, Red), 1.0);
            // the solid depth edge at the front lower right
            QCOMPARE(nearLine({507, 517}, {687, 337}, Red), 1.0);
            // the far corners of the largest cuboid, within the board
            QCOMPARE(pixel(687, 37), Red);
            QCOMPARE(pixel(27, 517), Red);
            // Together with the next line this bounds the figure above and on the right: no red
            // over y 37 and none beyond x 687, where the far corner lies.
            QCOMPARE(count(QRect(0, 0, 832, 37), Red), 0);
            QCOMPARE(count(QRect(688, 0, 144, 555), Red), 0);
            // the three hidden edges are dotted: red and gaps by turns
            for (const auto& [from, to] : {std::pair{QPoint(207, 337), QPoint(686, 337)},
                                           std::pair{QPoint(207, 157), QPoint(207, 336)}}) {
                // The hidden corner is at (27 + 180, 517 - 180) = (207, 337). The first sample
                // covers the 480 pixels of breadth, the second the lower 180 of the 300 pixels of
                // height. The wide limits accept any even dotting but reject a solid or an absent
                // line.
                const double red = share(from, to, Red);
                QVERIFY2(red > 0.3 && red < 0.7, qPrintable(QString::number(red)));
            }
            // The third hidden edge rises at 45 degrees from (27, 517), one pixel up for each
            // pixel to the right, so its 180 points can be counted directly. The limits of 50 and
            // 130 correspond to about 28 and 72 per cent.
            int onDiagonal = 0;
            for (int k = 0; k < 180; ++k)
                onDiagonal += pixel(27 + k, 517 - k) == Red ? 1 : 0;
            QVERIFY2(onDiagonal > 50 && onDiagonal < 130, qPrintable(QString::number(onDiagonal)));
            // a second "Prüfen" draws the same again
            QVERIFY(support::click(support::windows().geometryBoard.cuboidCheckButton));
            // The whole board is compared, so dots that fell into the gaps of the first drawing
            // would show up here.
            QCOMPARE(board(), once);
        }));
    }

    // The line and cuboid tasks are the two that offer the line buttons in place of radio buttons.
    void lineButtons_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::newRow("lines") << &Ui::MainWindow::actionLineDrawing;
        QTest::newRow("cuboid") << &Ui::MainWindow::actionCuboidDrawing;
        // clang-format on
    }
    void lineButtons() {
        QFETCH(support::MenuCommand, command);
        support::script({0, 0, 0, 0, 0, 0, 0});
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            // a click right after a new task: a line of no length and an "X"
            QImage before = board();
            // Press and release are at the same point. No line button has been pressed yet, but
            // the first click after a new task leaves a mark all the same.
            stroke({700, 450}, {700, 450});
            QImage after = board();
            const QRect mark = changed(before, after);
            QVERIFY(!mark.isEmpty());
            // The rectangle reaches 4 pixels left of the click and 8 above it, room for one small
            // letter around (700, 450). The message gives the mark's corner, which shows in which
            // direction it strayed.
            QVERIFY2(QRect(696, 442, 12, 16).contains(mark),
                     qPrintable(QStringLiteral("%1 %2").arg(mark.x()).arg(mark.y())));
            QCOMPARE(count(mark, Green), 0);
            QVERIFY(count(mark, Black) > 0);
            // no line button pressed: the next stroke draws nothing
            stroke({100, 400}, {400, 400});
            // Comparing the whole board also rules out a second "X", not just a line.
            QCOMPARE(board(), after);

            // both buttons: one dotted line, then nothing again
            QVERIFY(support::click(support::windows().geometryBoard.solidLineButton));
            QVERIFY(support::click(support::windows().geometryBoard.dottedLineButton));
            // The strokes run at y 301, 331 and 361, each 7 pixels above a line of the squared
            // paper (308, 338, 368). In the cuboid task they thus cross the vertical lines but do
            // not run along a horizontal one.
            stroke({100, 301}, {400, 301});
            // The sample stops 15 pixels short of the end of the stroke, because black may lie
            // over the green there; the last check of this test accepts either colour at (399,
            // 361).
            const double dotted = share({100, 301}, {385, 301}, Green);
            QVERIFY2(dotted > 0.3 && dotted < 0.7, qPrintable(QString::number(dotted)));
            after = board();
            // The line button pressed before was good for one stroke, so this one must leave the
            // board as it was.
            stroke({100, 331}, {400, 331});
            QCOMPARE(board(), after);

            // the right mouse button draws like the left
            QVERIFY(support::click(support::windows().geometryBoard.solidLineButton));
            stroke({100, 361}, {400, 361}, Qt::RightButton);
            QCOMPARE(share({100, 361}, {385, 361}, Green), 1.0);
            QCOMPARE(pixel(399, 361) == Green || pixel(399, 361) == Black, true);
        }));
    }

    void reflectionTools() {
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog*) {
            QVERIFY(support::windows().geometryBoard.pointToolRadioButton->isChecked());
            // "Punkt" marks where the mouse went down, not where it came up
            const QImage before = board();
            // Press and release lie 80 pixels apart. A mark at the release point, alone or in
            // addition, would stretch the rectangle of changes towards (780, 540) and out of the
            // allowed 12 x 16 pixels.
            stroke({700, 500}, {780, 540});
            const QRect mark = changed(before, board());
            QVERIFY(!mark.isEmpty());
            QVERIFY(QRect(696, 492, 12, 16).contains(mark));
            // The mark is green here, whereas the first click in the line and cuboid tasks leaves
            // a black "X" without any green.
            QVERIFY(count(mark, Green) > 0);

            QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), LineHint);
            stroke({600, 520}, {800, 520});
            QCOMPARE(share({600, 520}, {799, 520}, Green), 1.0);

            QVERIFY(support::click(support::windows().geometryBoard.dottedLineToolRadioButton));
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), LineHint);
            // Drawn with the right button, so the radio button tools are covered for both mouse
            // buttons as well.
            stroke({600, 540}, {800, 540}, Qt::RightButton);
            const double dotted = share({600, 540}, {799, 540}, Green);
            QVERIFY2(dotted > 0.3 && dotted < 0.7, qPrintable(QString::number(dotted)));

            QVERIFY(support::click(support::windows().geometryBoard.pointToolRadioButton));
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(),
                     QStringLiteral("Klicke mit der linken Maustaste auf den Punkt"));

            // "Neu": a fresh board, "Punkt" again and the start hint
            QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
            // Scripted before the click, because "Neu" sets its task at once and needs the numbers
            // by then.
            support::script(triangleDraws);
            QVERIFY(support::click(support::windows().geometryBoard.newTaskButton));
            QVERIFY(support::windows().geometryBoard.pointToolRadioButton->isChecked());
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), StartHint);
            // The pupil's point and lines were green, so this shows that they went with the old
            // task.
            QCOMPARE(count(QRect(0, 0, 832, 555), Green), 0);
        }));
    }

    void axisReflection() {
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog*) {
            // The task's own points are checked first, since the pixel positions below follow from
            // them: A (150, 200), B (450, 200), C (300, 120) and the line y = 300. Reflection
            // turns y into 600 - y, which puts A at (150, 400) and C at (300, 480).
            QCOMPARE(support::windows().geometryBoard.task.triangle.a, QPoint(150, 200));
            // The end points lie beyond both edges of the board, x running from 900 to -100, so
            // the drawn line crosses its full width.
            QCOMPARE(support::windows().geometryBoard.task.mirrorLine[0], QPoint(900, 300));
            QCOMPARE(support::windows().geometryBoard.task.mirrorLine[1], QPoint(-100, 300));
            QCOMPARE(share({0, 300}, {831, 300}, Black), 1.0);   // the mirror line
            QCOMPARE(share({151, 200}, {449, 200}, Black), 1.0); // side AB
            QCOMPARE(count(QRect(0, 301, 832, 254), Black), 0);  // nothing below it yet

            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            // the image of AB in red, 200 pixels below AB
            QCOMPARE(share({151, 400}, {449, 400}, Red), 1.0);
            // the construction line from A to its image, dotted
            const double dotted = share({150, 210}, {150, 390}, Red);
            // The sample keeps 10 pixels away from A and from its image, so the sides that meet
            // there do not count as dots.
            QVERIFY2(dotted > 0.3 && dotted < 0.7, qPrintable(QString::number(dotted)));
            // the image of C at (300, 480) with its label in black
            QCOMPARE(pixel(300, 480), Red);
            QVERIFY(count(QRect(297, 472, 40, 14), Black) > 0);
            // Blue is the colour of an image that is given with the task, as in the two searches;
            // here the pupil has to find it.
            QCOMPARE(count(QRect(0, 0, 832, 555), Blue), 0);
        }));
    }

    void pointReflection() {
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionPointReflection, [&](QDialog*) {
            // The centre Z is (400, 300), and the small rectangle around it catches the mark
            // without touching the triangle.
            QVERIFY(count(QRect(397, 292, 6, 10), Black) > 0); // "x Z"
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);
            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            // A' (650, 400), B' (350, 400)
            QCOMPARE(share({351, 400}, {649, 400}, Red), 1.0);
            // A point p goes to 2Z - p, so C (300, 120) lands on (800 - 300, 600 - 120) = (500,
            // 480) and B (450, 200) on (350, 400). The lines that join them are slanted, so
            // nearLine replaces share, and more than half is enough.
            QVERIFY(nearLine({300, 120}, {500, 480}, Red) > 0.5);
            QVERIFY(nearLine({450, 200}, {350, 400}, Red) > 0.5);
            QCOMPARE(count(QRect(0, 0, 832, 555), Blue), 0);
        }));
    }

    void mirrorLineSearch() {
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionFindMirrorLine, [&](QDialog*) {
            // the given image and its construction in blue, no mirror line
            QCOMPARE(share({151, 400}, {449, 400}, Blue), 1.0);
            const double dotted = share({150, 210}, {150, 390}, Blue);
            QVERIFY2(dotted > 0.3 && dotted < 0.7, qPrintable(QString::number(dotted)));
            // A point on y = 300 well clear of the triangles: the line the pupil looks for must
            // not be visible yet.
            QCOMPARE(pixel(50, 300), White);
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);
            const QImage before = board();
            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            // only the red mirror line is added
            QCOMPARE(share({0, 300}, {831, 300}, Red), 1.0);
            // The rectangle of changes is exactly row 300 over the full width. Redrawing the
            // triangle, its image or the dotted lines differently would make it taller.
            QCOMPARE(changed(before, board()), QRect(0, 300, 832, 1));
        }));
    }

    void mirrorPointSearch() {
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionFindMirrorPoint, [&](QDialog*) {
            // the given image in blue, without construction lines, Z not shown
            QCOMPARE(share({351, 400}, {649, 400}, Blue), 1.0);
            // The 40 x 40 pixels are centred on (400, 300). Each construction line passes through
            // Z, so a white square proves that neither the lines nor the mark are there.
            QCOMPARE(count(QRect(380, 280, 40, 40), White), 1600);
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);

            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            // The menu opened this task with the caption "Suche den Spiegelpunkt"; "Prüfen"
            // replaces it with the task text, and "Neu" below leaves that text in place.
            QCOMPARE(support::windows().geometryBoard.windowTitle(),
                     QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt"));
            QVERIFY(nearLine({150, 200}, {650, 400}, Red) > 0.5);
            QVERIFY(nearLine({300, 120}, {500, 480}, Red) > 0.5);
            QVERIFY(count(QRect(397, 292, 6, 10), Red) > 0); // the red "x Z"
            QCOMPARE(share({351, 400}, {649, 400}, Blue), 1.0);

            // "Neu" sets another mirror-point search
            support::script({10, 10, 10, 10, 10, 10});
            QVERIFY(support::click(support::windows().geometryBoard.newTaskButton));
            QCOMPARE(support::windows().geometryBoard.windowTitle(),
                     QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt"));
            QCOMPARE(support::windows().geometryBoard.taskLabel->text(),
                     QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt"));
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);
            // A (110, 160) has its blue image at (690, 440)
            QVERIFY(count(QRect(687, 437, 7, 7), Blue) > 0);
        }));
    }

    // The rows are the five tasks that share reflectionCheckButton; the cuboid's own button is
    // pressed twice in squaredPaperAndLargestCuboid.
    void checkTwiceDrawsTheSame_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::newRow("axis") << &Ui::MainWindow::actionAxisReflection;
        QTest::newRow("point") << &Ui::MainWindow::actionPointReflection;
        QTest::newRow("line search") << &Ui::MainWindow::actionFindMirrorLine;
        QTest::newRow("point search") << &Ui::MainWindow::actionFindMirrorPoint;
        QTest::newRow("angles") << &Ui::MainWindow::actionAngleTypes;
        // clang-format on
    }
    void checkTwiceDrawsTheSame() {
        QFETCH(support::MenuCommand, command);
        support::script({37, 120, 180, 60, 321, 33, 200});
        QVERIFY(support::openFromMenu(command, [&](QDialog*) {
            const QImage task = board();
            const QString caption = support::windows().geometryBoard.windowTitle();
            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            const QImage once = board();
            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            QCOMPARE(board(), once);
            // For the angles the button must change neither picture nor caption, as the pupil
            // answers on the panel. In the other tasks the first press has to draw something, or
            // equality after the second press would mean nothing.
            if (command == &Ui::MainWindow::actionAngleTypes) {
                QCOMPARE(once, task);
                QCOMPARE(support::windows().geometryBoard.windowTitle(), caption);
            } else {
                QVERIFY(once != task);
            }
        }));
    }

    // The rows come from the fixture; each gives the numbers to script and the index of the
    // correct answer.
    void angleAnswers_data() { angleAnswerRows(); }
    void angleAnswers() {
        QFETCH(std::vector<int>, draws);
        QFETCH(int, right);
        support::script(draws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAngleTypes, [&](QDialog*) {
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), QString());
            // All five answers are pressed in turn in one open task, so a wrong answer must not
            // lock the rest and a right one must not end the task.
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(pressAnswer(i), i == right ? Right : Wrong);
                QVERIFY(answerButton(i)->isChecked());
                // the same button again, now selected, and with the right button
                support::windows().geometryBoard.hintLabel->setText(QString());
                // The hint was emptied just before, so the text must have been written anew and
                // cannot be left from the first press. An ordinary Qt button reacts to the left
                // mouse button alone, and a press on a selected radio button does not toggle it,
                // so the answer may depend on neither.
                QCOMPARE(pressAnswer(i, Qt::RightButton), i == right ? Right : Wrong);
                QCOMPARE(support::windows().geometryBoard.hintLabel->text(),
                         i == right ? Right : Wrong);
            }
        }));
    }

    // A pupil who works with the mouse alone never meets the keyboard's
    // cursor. The seven tasks are opened from the menu one after the other;
    // in each the pupil draws, picks tools, answers and checks with the mouse
    // and closes the window by its title bar. Where the control clicked last is
    // hidden in the next task, the window opens with the keyboard on "&Neu",
    // as it first did, and no picture of it shows the cross.
    void mouseAloneMeetsNoCursor() {
        support::restartProgram();
        // Called before and after the pupil's work in each visit. It looks for the cursor in three
        // ways: the mark widget's visibility, its ink anywhere in the picture, and three pixels
        // around (400, 290).
        const auto noCursor = [](support::MenuCommand command) {
            const QByteArray name = (support::mainWindow().*command)->objectName().toLatin1();
            // Points into the array above, which therefore has to live as long as the messages are
            // used.
            const char* when = name.constData();
            QVERIFY2(!support::windows().geometryBoard.boardCursor->mark()->isVisible(), when);
            const QImage picture = seen();
            QVERIFY2(inkPixels(picture, CursorInk) == 0, when);
            // where the cross stood over the middle of the board
            for (int x = 399; x <= 401; ++x)
                QVERIFY2(picture.pixelColor(support::windows().geometryBoard.boardSurface->mapTo(
                             &support::windows().geometryBoard, QPoint(x, 290))) == pixel(x, 290),
                         when);
        };
        const std::vector<int> draws{37, 120, 180, 60, 321, 33, 200};
        // The order matters. An answer button is clicked last in the angle task and the panel is
        // gone in the cuboid task; the cuboid's check button is then gone in the axis task, and so
        // on. Qt moves the keyboard focus on when its widget is hidden, so each such change tests
        // where it ends up.
        const std::pair<support::MenuCommand, std::function<void()>> visits[] = {
            {&Ui::MainWindow::actionAngleTypes,
             [] {
                 stroke({100, 450}, {250, 500});
                 QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
                 QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
                 QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
                 QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
                 pressAnswer(2);
             }},
            {&Ui::MainWindow::actionCuboidDrawing,
             [] {
                 stroke({26, 518}, {26, 518});
                 QVERIFY(support::click(support::windows().geometryBoard.solidLineButton));
                 stroke({26, 518}, {206, 518});
                 QVERIFY(support::click(support::windows().geometryBoard.dottedLineButton));
                 stroke({206, 518}, {266, 458});
                 QVERIFY(support::click(support::windows().geometryBoard.cuboidCheckButton));
             }},
            {&Ui::MainWindow::actionAxisReflection,
             [] {
                 QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
                 stroke({150, 400}, {450, 400});
                 QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
             }},
            {&Ui::MainWindow::actionLineDrawing,
             [] {
                 QVERIFY(support::click(support::windows().geometryBoard.solidLineButton));
                 stroke({100, 100}, {300, 200});
                 QVERIFY(support::click(support::windows().geometryBoard.dottedLineButton));
             }},
            {&Ui::MainWindow::actionPointReflection,
             [] {
                 QVERIFY(
                     support::click(support::windows().geometryBoard.dottedLineToolRadioButton));
                 stroke({300, 120}, {500, 480});
                 QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
                 QVERIFY(support::click(support::windows().geometryBoard.newTaskButton));
             }},
            {&Ui::MainWindow::actionFindMirrorLine,
             [] {
                 QVERIFY(support::click(support::windows().geometryBoard.pointToolRadioButton));
                 stroke({400, 300}, {400, 300});
                 QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
                 QVERIFY(support::click(support::windows().geometryBoard.newTaskButton));
             }},
            {&Ui::MainWindow::actionFindMirrorPoint,
             [] {
                 QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
                 stroke({150, 200}, {650, 400});
                 QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
             }},
        };
        for (const auto& [command, work] : visits) {
            // Set again for each visit, so no task depends on how many numbers the one before used
            // up.
            support::script(draws);
            QVERIFY(support::openFromMenu(command, [&](QDialog*) {
                // The window's own focus widget is known even while the window is inactive. The
                // check after it asks the whole application and needs an active window, which a
                // program cannot reliably obtain for itself on Wayland.
                QCOMPARE(support::windows().geometryBoard.focusWidget(),
                         support::windows().geometryBoard.newTaskButton);
                if (!support::onWayland())
                    QCOMPARE(QApplication::focusWidget(),
                             support::windows().geometryBoard.newTaskButton);
                noCursor(command);
                work();
                // A failed check inside work() returns from work() alone, so without this question
                // the visit would go on from a half finished state.
                if (QTest::currentTestFailed())
                    return;
                noCursor(command);
            }));
        }
    }

    // A task and its drawing stay while the window is closed; the next menu
    // command sets a new one.
    void boardOutlastsClosing() {
        support::script({0, 0, 0});
        // Declared outside the function so that it outlives the open window and can be compared
        // afterwards.
        QImage drawn;
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionLineDrawing, [&](QDialog*) {
            // As lineButtons shows, the first stroke after a new task leaves a mark without any
            // line button, so the kept picture holds more than the bare task.
            stroke({300, 300}, {500, 400});
            drawn = board();
        }));
        QCOMPARE(board(), drawn);
        QCOMPARE(support::windows().geometryBoard.taskLabel->text(),
                 QStringLiteral("Zeichne eine zur Gerade g senkrechte Gerade durch den Punkt A"));
    }
};

// Supplies main() with a QApplication. The class is declared in a source file, so its moc output
// has to be included after it.
QTEST_MAIN(TestBoardMouse)
#include "test_boardmouse.moc"
