// SPDX-License-Identifier: GPL-3.0-or-later
// The set square on the geometry board, through the menu, the board's buttons,
// its spin edit and the mouse, as a pupil uses it; the checks read the window's
// pixels, the button's caption and where the handle and the set square stand.

#include "tests/support/app.h"

#include "geometry/boardcursor.h"
#include "geometry/geometryboardwindow.h"
#include "geometry/setsquare.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace {

const QString On = QStringLiteral("&Geodreieck an");
const QString Off = QStringLiteral("&Geodreieck aus");
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Green(0, 128, 0);

// The draws of "Achsenspiegelung" for the triangle (180, 300), (480, 330),
// (330, 120) and a mirror line crossing it.
const std::vector<int> axisTask = {80, 150, 80, 180, 230, 20, 60};

// What the pupil sees at a point of the window.
QColor seen(QPoint p) {
    return support::windows().geometryBoard.grab().toImage().pixelColor(p);
}

// The board's own pixel beneath a point of the window.
QColor boardAt(QPoint p) {
    const QPoint b = p - support::windows().geometryBoard.boardSurface->pos();
    return support::windows().geometryBoard.boardSurface->canvas().pixel(b.x(), b.y());
}

// A point of the set square's own picture in window coordinates.
QPoint onSquare(int x, int y) {
    return support::windows().geometryBoard.setSquare->pos() + QPoint(x, y);
}

QWindow* window() {
    return support::windows().geometryBoard.windowHandle();
}

// Mouse actions on the window as a whole, so that they reach whatever control
// lies under the pointer, as a real pointer does.
void press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window(), button, {}, p);
}
void moveTo(QPoint p) {
    QTest::mouseMove(window(), p);
}
void release(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(window(), button, {}, p);
}

QPoint handleCentre() {
    return support::windows().geometryBoard.setSquareHandle->geometry().center();
}

void turnTo(int degrees) {
    support::typeInto(support::windows().geometryBoard.setSquareAngleSpinBox,
                      QString::number(degrees));
}

// Opens "Achsenspiegelung" with a known task and runs body while it is open.
void onAxisTask(const std::function<void()>& body) {
    support::script(axisTask);
    QVERIFY(
        support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog*) { body(); }));
}

// A key pressed on the board, as a pupil types.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(support::windows().geometryBoard.boardSurface, k, modifiers);
}

// Space on the board: down, up, or the repeats a held key sends.
void space(QEvent::Type type, bool repeat = false) {
    QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
    QApplication::sendEvent(support::windows().geometryBoard.boardSurface, &event);
}

} // namespace

class TestSetSquareBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }

    void offAtStart() {
        onAxisTask([] {
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), On);
            QVERIFY(!support::windows().geometryBoard.setSquareHandle->isVisible());
            QVERIFY(support::windows().geometryBoard.setSquare == nullptr);
            QVERIFY(support::windows().geometryBoard.findChildren<SetSquare*>().isEmpty());
        });
    }

    // The set square at angle 0 and after a quarter turn: black lines where
    // it has them, the board everywhere else.
    void pixelsAtZeroAndNinety() {
        onAxisTask([] {
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), Off);
            QVERIFY(support::windows().geometryBoard.setSquare != nullptr);
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(25, 25));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(315, 325));
            QVERIFY(support::windows().geometryBoard.setSquareHandle->isVisible());

            struct Point {
                QPoint own;
                bool line;
            };
            // Long edge, left short edge, a parallel, the angle scale at -45
            // degrees; above the long edge nothing.
            const Point atZero[] = {{{100, 300}, true}, {{160, 440}, true},  {{250, 330}, true},
                                    {{427, 427}, true}, {{300, 100}, false}, {{100, 290}, false},
                                    {{500, 200}, false}};
            // The long edge stands upright with its former right end at the top.
            const Point atNinety[] = {{{300, 100}, true}, {{440, 160}, true},  {{330, 250}, true},
                                      {{500, 300}, true}, {{100, 300}, false}, {{160, 440}, false},
                                      {{250, 330}, false}};
            const auto check = [](const Point(&points)[7]) {
                for (const Point& p : points) {
                    const QPoint at = onSquare(p.own.x(), p.own.y());
                    if (p.line) {
                        QVERIFY2(boardAt(at) == White, "the task drew here; choose another point");
                        QCOMPARE(seen(at), Black);
                    } else {
                        QCOMPARE(seen(at), boardAt(at));
                    }
                }
            };
            check(atZero);
            turnTo(90);
            QCOMPARE(support::windows().geometryBoard.setSquare->angle, 90.0);
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(25, 25));
            check(atNinety);
            // The triangle of the task shows through the set square.
            const QPoint corner =
                support::windows().geometryBoard.boardSurface->pos() + QPoint(330, 120);
            QVERIFY(support::windows().geometryBoard.setSquare->geometry().contains(corner));
            QCOMPARE(seen(corner), boardAt(corner));
        });
    }

    // The set square never takes the mouse: a stroke started on one of its
    // black lines draws on the board.
    void strokeThroughTheSetSquare() {
        onAxisTask([] {
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            QTest::mouseClick(support::windows().geometryBoard.solidLineToolRadioButton,
                              Qt::LeftButton);
            const QPoint from = onSquare(100, 300);
            const QPoint to = onSquare(200, 420);
            QCOMPARE(seen(from), Black);
            press(from);
            moveTo(to);
            release(to);
            const QPoint b = support::windows().geometryBoard.boardSurface->pos();
            QCOMPARE(support::windows().geometryBoard.lastPress, from - b);
            QCOMPARE(support::windows().geometryBoard.lastRelease, to - b);
            // The middle of the stroke, on the board beneath the set square.
            const QPoint middle = (from + to) / 2;
            QCOMPARE(boardAt(middle), Green);
            // The set square still lies on top of the pupil's line.
            QCOMPARE(seen(from), Black);
        });
    }

    void dragByTheHandle() {
        onAxisTask([] {
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            // The right button does not pick the handle up.
            const QPoint grab = handleCentre();
            press(grab, Qt::RightButton);
            moveTo(grab + QPoint(40, 30));
            release(grab + QPoint(40, 30), Qt::RightButton);
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(315, 325));
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(25, 25));
            QVERIFY(!support::windows().geometryBoard.draggingHandle);

            // The left button drags it; the set square keeps its place to the
            // handle, so the handle stays just below the centre of rotation.
            press(grab);
            moveTo(grab + QPoint(40, 30));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(355, 355));
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(65, 55));
            moveTo(grab + QPoint(-360, -380));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(-45, -55));
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(-335, -355));
            moveTo(grab + QPoint(10, 20));
            release(grab + QPoint(10, 20));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(325, 345));
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(35, 45));
            QCOMPARE(seen(onSquare(300, 450)), Black);
            // Moving without a button moves nothing.
            moveTo(handleCentre() + QPoint(50, 50));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(325, 345));

            // Releasing any button ends a drag, even while the left is held.
            press(handleCentre());
            release(handleCentre(), Qt::RightButton);
            moveTo(handleCentre() + QPoint(30, 0));
            release(handleCentre() + QPoint(30, 0));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(325, 345));
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(35, 45));
        });
    }

    // With the board's cursor on the handle, Space held and the arrow keys
    // drag the set square as the mouse does; the repeats of a held Space do
    // not let go of it. Elsewhere Space still reaches the board through the
    // set square.
    void keyboardDragsTheHandle() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        onAxisTask([] {
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            support::windows().geometryBoard.boardSurface->setFocus(Qt::TabFocusReason);
            const QPoint onHandle =
                support::windows().geometryBoard.boardSurface->mapFromParent(handleCentre());
            const QPoint from = support::windows().geometryBoard.boardCursor->position();
            const QPoint offset = onHandle - from;
            for (int i = 0; i < std::abs(offset.x()); ++i)
                key(offset.x() < 0 ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
            for (int i = 0; i < std::abs(offset.y()); ++i)
                key(offset.y() < 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(support::windows().geometryBoard.boardCursor->position(), onHandle);
            QVERIFY(support::windows().geometryBoard.boardSurface->accessibleDescription().contains(
                QStringLiteral("unter dem Cursor: Griff des Geodreiecks")));
            QCOMPARE(seen(handleCentre() + QPoint(8, 0)), QColor(200, 0, 200));

            space(QEvent::KeyPress);
            QVERIFY(support::windows().geometryBoard.draggingHandle);
            key(Qt::Key_Right);
            space(QEvent::KeyRelease, true);
            space(QEvent::KeyPress, true);
            key(Qt::Key_Right);
            key(Qt::Key_Down);
            key(Qt::Key_Left, Qt::ShiftModifier);
            QVERIFY(support::windows().geometryBoard.draggingHandle);
            space(QEvent::KeyRelease);
            QVERIFY(!support::windows().geometryBoard.draggingHandle);
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(),
                     QPoint(315 + 39, 325 + 20));
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(25 + 39, 25 + 20));
            // the board drew nothing while the handle moved
            QCOMPARE(boardAt(QPoint(315 + 39, 325 + 20) + QPoint(10, 10)), White);

            // the cursor now lies beside the handle's old place, on the board
            key(Qt::Key_Left);
            key(Qt::Key_Left);
            key(Qt::Key_Left);
            const QPoint mark = support::windows().geometryBoard.boardSurface->mapToParent(
                support::windows().geometryBoard.boardCursor->position());
            QVERIFY(!support::windows().geometryBoard.setSquareHandle->geometry().contains(mark));
            space(QEvent::KeyPress);
            space(QEvent::KeyRelease);
            QVERIFY(!support::windows().geometryBoard.draggingHandle);
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(),
                     QPoint(315 + 39, 325 + 20));
            QCOMPARE(support::windows().geometryBoard.lastPress,
                     support::windows().geometryBoard.boardCursor->position());
            QCOMPARE(support::windows().geometryBoard.lastRelease,
                     support::windows().geometryBoard.boardCursor->position());
            // the pupil's "X" around the point
            int green = 0;
            for (int y = -8; y < 6; ++y)
                for (int x = -4; x < 6; ++x)
                    green += boardAt(mark + QPoint(x, y)) == Green ? 1 : 0;
            QVERIFY(green > 0);
        });
    }

    // The red handle lies beneath the set square: where the centre line and
    // the centimetre tick at 0 cross it they stay black, and the handle shows
    // red only where the set square is transparent. Presses still reach it.
    void handleLiesBeneathTheSetSquare() {
        onAxisTask([] {
            const QColor red(Qt::red);
            for (int round = 0; round < 2; ++round) {
                QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
                for (const QPoint own : {QPoint(300, 305), QPoint(300, 315)}) {
                    QVERIFY(support::windows().geometryBoard.setSquareHandle->geometry().contains(
                        onSquare(own.x(), own.y())));
                    QCOMPARE(seen(onSquare(own.x(), own.y())), Black);
                }
                QCOMPARE(seen(onSquare(296, 310)), red);
                QCOMPARE(seen(onSquare(304, 312)), red);
                // Switched off and on again, the order is the same.
                if (round == 0)
                    QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            }
            const QPoint grab = onSquare(300, 310);
            press(grab);
            moveTo(grab + QPoint(20, 10));
            release(grab + QPoint(20, 10));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(335, 335));
            QCOMPARE(seen(onSquare(300, 315)), Black);
            QCOMPARE(seen(onSquare(296, 310)), red);
        });
    }

    void offAndOnStartsAfresh() {
        onAxisTask([] {
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            press(handleCentre());
            moveTo(handleCentre() + QPoint(60, -20));
            release(handleCentre());
            turnTo(30);
            QCOMPARE(support::windows().geometryBoard.setSquare->angle, 30.0);
            QVERIFY(support::windows().geometryBoard.setSquare->pos() != QPoint(25, 25));

            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), On);
            QVERIFY(support::windows().geometryBoard.setSquare == nullptr);
            QVERIFY(support::windows().geometryBoard.findChildren<SetSquare*>().isEmpty());
            QVERIFY(!support::windows().geometryBoard.setSquareHandle->isVisible());

            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), Off);
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(25, 25));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(), QPoint(315, 325));
            QVERIFY(support::windows().geometryBoard.setSquareHandle->isVisible());
            QCOMPARE(support::windows().geometryBoard.setSquare->angle, 0.0);
            // The spin edit keeps what the pupil set.
            QCOMPARE(support::windows().geometryBoard.setSquareAngleSpinBox->value(), 30.0);
            QCOMPARE(seen(onSquare(100, 300)), Black);
            QCOMPARE(support::windows().geometryBoard.findChildren<SetSquare*>().size(), 1);
        });
    }

    void turningWhileOffShowsAngleZero() {
        onAxisTask([] {
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), On);
            turnTo(45);
            QCOMPARE(support::windows().geometryBoard.setSquareAngleSpinBox->value(), 45.0);
            QVERIFY(support::windows().geometryBoard.setSquare == nullptr);
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            QCOMPARE(support::windows().geometryBoard.setSquare->angle, 0.0);
            QCOMPARE(seen(onSquare(100, 300)), Black);
            QCOMPARE(seen(onSquare(498, 102)), boardAt(onSquare(498, 102)));
            // Turning now takes the spin edit's value.
            turnTo(45);
            QCOMPARE(support::windows().geometryBoard.setSquare->angle, 45.0);
            QCOMPARE(seen(onSquare(450, 150)), Black);
        });
    }

    void closingSwitchesItOff_data() {
        // clang-format off
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Abbruch") << true;
        QTest::newRow("close box") << false;
        // clang-format on
    }
    void closingSwitchesItOff() {
        QFETCH(bool, byButton);
        onAxisTask([&] {
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            turnTo(20);
            if (byButton)
                QVERIFY(support::click(support::windows().geometryBoard.closeButton));
        });
        QVERIFY(!support::windows().geometryBoard.isVisible());
        QVERIFY(support::windows().geometryBoard.setSquare == nullptr);
        QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), On);
        onAxisTask([] {
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), On);
            QVERIFY(!support::windows().geometryBoard.setSquareHandle->isVisible());
            QVERIFY(support::windows().geometryBoard.findChildren<SetSquare*>().isEmpty());
            QCOMPARE(seen(QPoint(125, 325)), boardAt(QPoint(125, 325)));
            // And it switches on again as new.
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            QCOMPARE(support::windows().geometryBoard.setSquare->angle, 0.0);
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(), QPoint(25, 25));
        });
    }

    // The switch goes by whether the set square is on, not by what its
    // caption reads: a caption rewritten elsewhere, as a desktop that sets
    // its own accelerators does, still switches it, and closing the window
    // still switches it off.
    void switchFollowsTheSetSquareNotItsCaption() {
        onAxisTask([] {
            support::windows().geometryBoard.setSquareButton->setText(
                QStringLiteral("Geodreieck an"));
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            QVERIFY(support::windows().geometryBoard.setSquare != nullptr);
            QVERIFY(support::windows().geometryBoard.setSquareHandle->isVisible());
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), Off);
            support::windows().geometryBoard.setSquareButton->setText(
                QStringLiteral("Geodreieck aus"));
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            QVERIFY(support::windows().geometryBoard.setSquare == nullptr);
            QVERIFY(!support::windows().geometryBoard.setSquareHandle->isVisible());
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), On);
            QVERIFY(support::click(support::windows().geometryBoard.setSquareButton));
            support::windows().geometryBoard.setSquareButton->setText(
                QStringLiteral("Geodreieck aus"));
        });
        QVERIFY(support::windows().geometryBoard.setSquare == nullptr);
        QCOMPARE(support::windows().geometryBoard.setSquareButton->text(), On);
    }

    // A window destroyed with its set square on leaves no set square behind.
    void destroyedWithTheSetSquareOn() {
        QPointer<SetSquare> square;
        {
            GeometryBoardWindow board;
            QVERIFY(board.setSquare == nullptr);
            board.setSquareButton->click();
            QVERIFY(board.setSquare != nullptr);
            QCOMPARE(board.setSquare->parentWidget(), &board);
            square = board.setSquare.get();
        }
        QVERIFY(square.isNull());
    }
};

QTEST_MAIN(TestSetSquareBoard)
#include "test_setsquare_board.moc"
