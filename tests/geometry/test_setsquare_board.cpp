// SPDX-License-Identifier: GPL-3.0-or-later
// The set square on the geometry board, through the menu, the board's buttons,
// its spin edit and the mouse, as a pupil uses it; the checks read the window's
// pixels, the button's caption and where the handle and the set square stand.

#include "tests/support/app.h"

#include "geometry/boardcursor.h"
#include "geometry/geometryboardwindow.h"
#include "geometry/setsquare.h"
#include "shell/forms.h"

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
    return Form10->grab().toImage().pixelColor(p);
}

// The board's own pixel beneath a point of the window.
QColor boardAt(QPoint p) {
    const QPoint b = p - Form10->boardSurface->pos();
    return Form10->boardSurface->canvas().pixel(b.x(), b.y());
}

// A point of the set square's own picture in window coordinates.
QPoint onSquare(int x, int y) {
    return Form10->setSquare->pos() + QPoint(x, y);
}

QWindow* window() {
    return Form10->windowHandle();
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
    return Form10->setSquareHandle->geometry().center();
}

void turnTo(int degrees) {
    support::typeInto(Form10->setSquareAngleSpinBox, QString::number(degrees));
}

// Opens "Achsenspiegelung" with a known task and runs body while it is open.
void onAxisTask(const std::function<void()>& body) {
    support::script(axisTask);
    QVERIFY(
        support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog*) { body(); }));
}

// A key pressed on the board, as a pupil types.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Form10->boardSurface, k, modifiers);
}

// Space on the board: down, up, or the repeats a held key sends.
void space(QEvent::Type type, bool repeat = false) {
    QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
    QApplication::sendEvent(Form10->boardSurface, &event);
}

} // namespace

class TestSetSquareBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }

    void offAtStart() {
        onAxisTask([] {
            QCOMPARE(Form10->setSquareButton->text(), On);
            QVERIFY(!Form10->setSquareHandle->isVisible());
            QVERIFY(Form10->setSquare == nullptr);
            QVERIFY(Form10->findChildren<SetSquare*>().isEmpty());
        });
    }

    // The set square at angle 0 and after a quarter turn: black lines where
    // it has them, the board everywhere else.
    void pixelsAtZeroAndNinety() {
        onAxisTask([] {
            QVERIFY(support::click(Form10->setSquareButton));
            QCOMPARE(Form10->setSquareButton->text(), Off);
            QVERIFY(Form10->setSquare != nullptr);
            QCOMPARE(Form10->setSquare->pos(), QPoint(25, 25));
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(315, 325));
            QVERIFY(Form10->setSquareHandle->isVisible());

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
            QCOMPARE(Form10->setSquare->angle, 90.0);
            QCOMPARE(Form10->setSquare->pos(), QPoint(25, 25));
            check(atNinety);
            // The triangle of the task shows through the set square.
            const QPoint corner = Form10->boardSurface->pos() + QPoint(330, 120);
            QVERIFY(Form10->setSquare->geometry().contains(corner));
            QCOMPARE(seen(corner), boardAt(corner));
        });
    }

    // The set square never takes the mouse: a stroke started on one of its
    // black lines draws on the board.
    void strokeThroughTheSetSquare() {
        onAxisTask([] {
            QVERIFY(support::click(Form10->setSquareButton));
            QTest::mouseClick(Form10->solidLineToolRadioButton, Qt::LeftButton);
            const QPoint from = onSquare(100, 300);
            const QPoint to = onSquare(200, 420);
            QCOMPARE(seen(from), Black);
            press(from);
            moveTo(to);
            release(to);
            const QPoint b = Form10->boardSurface->pos();
            QCOMPARE(Form10->lastPress, from - b);
            QCOMPARE(Form10->lastRelease, to - b);
            // The middle of the stroke, on the board beneath the set square.
            const QPoint middle = (from + to) / 2;
            QCOMPARE(boardAt(middle), Green);
            // The set square still lies on top of the pupil's line.
            QCOMPARE(seen(from), Black);
        });
    }

    void dragByTheHandle() {
        onAxisTask([] {
            QVERIFY(support::click(Form10->setSquareButton));
            // The right button does not pick the handle up.
            const QPoint grab = handleCentre();
            press(grab, Qt::RightButton);
            moveTo(grab + QPoint(40, 30));
            release(grab + QPoint(40, 30), Qt::RightButton);
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(315, 325));
            QCOMPARE(Form10->setSquare->pos(), QPoint(25, 25));
            QVERIFY(!Form10->draggingHandle);

            // The left button drags it; the set square keeps its place to the
            // handle, so the handle stays just below the centre of rotation.
            press(grab);
            moveTo(grab + QPoint(40, 30));
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(355, 355));
            QCOMPARE(Form10->setSquare->pos(), QPoint(65, 55));
            moveTo(grab + QPoint(-360, -380));
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(-45, -55));
            QCOMPARE(Form10->setSquare->pos(), QPoint(-335, -355));
            moveTo(grab + QPoint(10, 20));
            release(grab + QPoint(10, 20));
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(325, 345));
            QCOMPARE(Form10->setSquare->pos(), QPoint(35, 45));
            QCOMPARE(seen(onSquare(300, 450)), Black);
            // Moving without a button moves nothing.
            moveTo(handleCentre() + QPoint(50, 50));
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(325, 345));

            // Releasing any button ends a drag, even while the left is held.
            press(handleCentre());
            release(handleCentre(), Qt::RightButton);
            moveTo(handleCentre() + QPoint(30, 0));
            release(handleCentre() + QPoint(30, 0));
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(325, 345));
            QCOMPARE(Form10->setSquare->pos(), QPoint(35, 45));
        });
    }

    // With the board's cursor on the handle, Space held and the arrow keys
    // drag the set square as the mouse does; the repeats of a held Space do
    // not let go of it. Elsewhere Space still reaches the board through the
    // set square.
    void keyboardDragsTheHandle() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        onAxisTask([] {
            QVERIFY(support::click(Form10->setSquareButton));
            Form10->boardSurface->setFocus(Qt::TabFocusReason);
            const QPoint onHandle = Form10->boardSurface->mapFromParent(handleCentre());
            const QPoint from = Form10->boardCursor->position();
            const QPoint offset = onHandle - from;
            for (int i = 0; i < std::abs(offset.x()); ++i)
                key(offset.x() < 0 ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
            for (int i = 0; i < std::abs(offset.y()); ++i)
                key(offset.y() < 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(Form10->boardCursor->position(), onHandle);
            QVERIFY(Form10->boardSurface->accessibleDescription().contains(
                QStringLiteral("unter dem Cursor: Griff des Geodreiecks")));
            QCOMPARE(seen(handleCentre() + QPoint(8, 0)), QColor(200, 0, 200));

            space(QEvent::KeyPress);
            QVERIFY(Form10->draggingHandle);
            key(Qt::Key_Right);
            space(QEvent::KeyRelease, true);
            space(QEvent::KeyPress, true);
            key(Qt::Key_Right);
            key(Qt::Key_Down);
            key(Qt::Key_Left, Qt::ShiftModifier);
            QVERIFY(Form10->draggingHandle);
            space(QEvent::KeyRelease);
            QVERIFY(!Form10->draggingHandle);
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(315 + 39, 325 + 20));
            QCOMPARE(Form10->setSquare->pos(), QPoint(25 + 39, 25 + 20));
            // the board drew nothing while the handle moved
            QCOMPARE(boardAt(QPoint(315 + 39, 325 + 20) + QPoint(10, 10)), White);

            // the cursor now lies beside the handle's old place, on the board
            key(Qt::Key_Left);
            key(Qt::Key_Left);
            key(Qt::Key_Left);
            const QPoint mark = Form10->boardSurface->mapToParent(Form10->boardCursor->position());
            QVERIFY(!Form10->setSquareHandle->geometry().contains(mark));
            space(QEvent::KeyPress);
            space(QEvent::KeyRelease);
            QVERIFY(!Form10->draggingHandle);
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(315 + 39, 325 + 20));
            QCOMPARE(Form10->lastPress, Form10->boardCursor->position());
            QCOMPARE(Form10->lastRelease, Form10->boardCursor->position());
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
                QVERIFY(support::click(Form10->setSquareButton));
                for (const QPoint own : {QPoint(300, 305), QPoint(300, 315)}) {
                    QVERIFY(
                        Form10->setSquareHandle->geometry().contains(onSquare(own.x(), own.y())));
                    QCOMPARE(seen(onSquare(own.x(), own.y())), Black);
                }
                QCOMPARE(seen(onSquare(296, 310)), red);
                QCOMPARE(seen(onSquare(304, 312)), red);
                // Switched off and on again, the order is the same.
                if (round == 0)
                    QVERIFY(support::click(Form10->setSquareButton));
            }
            const QPoint grab = onSquare(300, 310);
            press(grab);
            moveTo(grab + QPoint(20, 10));
            release(grab + QPoint(20, 10));
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(335, 335));
            QCOMPARE(seen(onSquare(300, 315)), Black);
            QCOMPARE(seen(onSquare(296, 310)), red);
        });
    }

    void offAndOnStartsAfresh() {
        onAxisTask([] {
            QVERIFY(support::click(Form10->setSquareButton));
            press(handleCentre());
            moveTo(handleCentre() + QPoint(60, -20));
            release(handleCentre());
            turnTo(30);
            QCOMPARE(Form10->setSquare->angle, 30.0);
            QVERIFY(Form10->setSquare->pos() != QPoint(25, 25));

            QVERIFY(support::click(Form10->setSquareButton));
            QCOMPARE(Form10->setSquareButton->text(), On);
            QVERIFY(Form10->setSquare == nullptr);
            QVERIFY(Form10->findChildren<SetSquare*>().isEmpty());
            QVERIFY(!Form10->setSquareHandle->isVisible());

            QVERIFY(support::click(Form10->setSquareButton));
            QCOMPARE(Form10->setSquareButton->text(), Off);
            QCOMPARE(Form10->setSquare->pos(), QPoint(25, 25));
            QCOMPARE(Form10->setSquareHandle->pos(), QPoint(315, 325));
            QVERIFY(Form10->setSquareHandle->isVisible());
            QCOMPARE(Form10->setSquare->angle, 0.0);
            // The spin edit keeps what the pupil set.
            QCOMPARE(Form10->setSquareAngleSpinBox->value(), 30.0);
            QCOMPARE(seen(onSquare(100, 300)), Black);
            QCOMPARE(Form10->findChildren<SetSquare*>().size(), 1);
        });
    }

    void turningWhileOffShowsAngleZero() {
        onAxisTask([] {
            QCOMPARE(Form10->setSquareButton->text(), On);
            turnTo(45);
            QCOMPARE(Form10->setSquareAngleSpinBox->value(), 45.0);
            QVERIFY(Form10->setSquare == nullptr);
            QVERIFY(support::click(Form10->setSquareButton));
            QCOMPARE(Form10->setSquare->angle, 0.0);
            QCOMPARE(seen(onSquare(100, 300)), Black);
            QCOMPARE(seen(onSquare(498, 102)), boardAt(onSquare(498, 102)));
            // Turning now takes the spin edit's value.
            turnTo(45);
            QCOMPARE(Form10->setSquare->angle, 45.0);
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
            QVERIFY(support::click(Form10->setSquareButton));
            turnTo(20);
            if (byButton)
                QVERIFY(support::click(Form10->closeButton));
        });
        QVERIFY(!Form10->isVisible());
        QVERIFY(Form10->setSquare == nullptr);
        QCOMPARE(Form10->setSquareButton->text(), On);
        onAxisTask([] {
            QCOMPARE(Form10->setSquareButton->text(), On);
            QVERIFY(!Form10->setSquareHandle->isVisible());
            QVERIFY(Form10->findChildren<SetSquare*>().isEmpty());
            QCOMPARE(seen(QPoint(125, 325)), boardAt(QPoint(125, 325)));
            // And it switches on again as new.
            QVERIFY(support::click(Form10->setSquareButton));
            QCOMPARE(Form10->setSquare->angle, 0.0);
            QCOMPARE(Form10->setSquare->pos(), QPoint(25, 25));
        });
    }

    // The switch goes by whether the set square is on, not by what its
    // caption reads: a caption rewritten elsewhere, as a desktop that sets
    // its own accelerators does, still switches it, and closing the window
    // still switches it off.
    void switchFollowsTheSetSquareNotItsCaption() {
        onAxisTask([] {
            Form10->setSquareButton->setText(QStringLiteral("Geodreieck an"));
            QVERIFY(support::click(Form10->setSquareButton));
            QVERIFY(Form10->setSquare != nullptr);
            QVERIFY(Form10->setSquareHandle->isVisible());
            QCOMPARE(Form10->setSquareButton->text(), Off);
            Form10->setSquareButton->setText(QStringLiteral("Geodreieck aus"));
            QVERIFY(support::click(Form10->setSquareButton));
            QVERIFY(Form10->setSquare == nullptr);
            QVERIFY(!Form10->setSquareHandle->isVisible());
            QCOMPARE(Form10->setSquareButton->text(), On);
            QVERIFY(support::click(Form10->setSquareButton));
            Form10->setSquareButton->setText(QStringLiteral("Geodreieck aus"));
        });
        QVERIFY(Form10->setSquare == nullptr);
        QCOMPARE(Form10->setSquareButton->text(), On);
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
