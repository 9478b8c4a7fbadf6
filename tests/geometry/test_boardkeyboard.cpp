// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry drawing board by keyboard, as a pupil without a mouse uses it:
// the board's cursor and its description, strokes with the arrow keys and
// Space, the tools and the quiz's answers by Tab and the arrow keys, and the
// accelerators; what the keyboard draws is what the mouse draws.

#include "boardfixture.h"
#include "tests/support/app.h"

#include "geometry/boardcursor.h"
#include "geometry/geometryboardwindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QToolTip>
#include <cstdlib>

using namespace boardfixture;

namespace {

// Space pressed down or let up where the keyboard focus is.
void space(bool down) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    if (down)
        QTest::keyPress(focus, Qt::Key_Space);
    else
        QTest::keyRelease(focus, Qt::Key_Space);
}

// Tab (or Shift+Tab) round the window until the control has the focus.
void tabTo(QWidget* target, bool backwards = false) {
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
        support::key(backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                     backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), target);
}

// Moves the board's cursor to a board point with the arrow keys: whole boxes,
// then single pixels with Shift.
void cursorTo(QPoint target) {
    const auto along = [](int distance, Qt::Key forward, Qt::Key backward) {
        const Qt::Key k = distance < 0 ? backward : forward;
        for (int i = 0; i < std::abs(distance) / boardcursor::Box; ++i)
            support::key(k);
        for (int i = 0; i < std::abs(distance) % boardcursor::Box; ++i)
            support::key(k, Qt::ShiftModifier);
    };
    const QPoint from = support::windows().geometryBoard.boardCursor->position();
    along(target.x() - from.x(), Qt::Key_Right, Qt::Key_Left);
    along(target.y() - from.y(), Qt::Key_Down, Qt::Key_Up);
    QCOMPARE(support::windows().geometryBoard.boardCursor->position(), target);
}

// A stroke with the keyboard: Space down at one point, the arrow keys to the
// other while it is held, Space up there. A tap when both are the same.
void keyStroke(QPoint press, QPoint release) {
    cursorTo(press);
    space(true);
    cursorTo(release);
    space(false);
}

// Picks a tool by keyboard: Tab into the radio tools, the arrow keys to the
// one wanted and Space on it; or Tab and Space on a line button.
void toolByKeys(const QString& tool) {
    if (tool.isEmpty())
        return;
    if (tool.endsWith(QStringLiteral("Button"))) {
        tabTo(support::windows().geometryBoard.findChild<QPushButton*>(tool));
        support::key(Qt::Key_Space);
        return;
    }
    const QList<QWidget*> radios{support::windows().geometryBoard.pointToolRadioButton,
                                 support::windows().geometryBoard.solidLineToolRadioButton,
                                 support::windows().geometryBoard.dottedLineToolRadioButton};
    for (int i = 0; i < 40 && !radios.contains(QApplication::focusWidget()); ++i)
        support::key(Qt::Key_Tab);
    qsizetype at = radios.indexOf(QApplication::focusWidget());
    QVERIFY(at >= 0);
    const qsizetype wanted = tool == QStringLiteral("Punkt")          ? 0
                             : tool == QStringLiteral("durchgezogen") ? 1
                                                                      : 2;
    for (; at < wanted; ++at)
        support::key(Qt::Key_Right);
    for (; at > wanted; --at)
        support::key(Qt::Key_Left);
    // An arrow key selects the tool it reaches when the one it leaves was
    // selected; Space selects it otherwise.
    QCOMPARE(QApplication::focusWidget(), radios[wanted]);
    auto* radio = static_cast<QRadioButton*>(radios[wanted]);
    if (!radio->isChecked())
        support::key(Qt::Key_Space);
    QVERIFY(radio->isChecked());
}

// The same tool with the mouse.
void toolByMouse(const QString& tool) {
    if (tool.isEmpty())
        return;
    if (tool.endsWith(QStringLiteral("Button"))) {
        QVERIFY(support::click(support::windows().geometryBoard.findChild<QPushButton*>(tool)));
        return;
    }
    QRadioButton* radio = tool == QStringLiteral("Punkt")
                              ? support::windows().geometryBoard.pointToolRadioButton
                          : tool == QStringLiteral("durchgezogen")
                              ? support::windows().geometryBoard.solidLineToolRadioButton
                              : support::windows().geometryBoard.dottedLineToolRadioButton;
    if (!radio->isChecked())
        QVERIFY(support::click(radio));
}

} // namespace

class TestBoardKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    void cleanup() { support::script({}); }

    // Two visible controls share P ("&Punkt", "&Prüfen") and G ("Linie
    // (&gestrichelt)", "&Geodreieck an"): Alt and the letter press the button
    // that acts, the tool stays reachable by the arrow keys.
    void sharedAccelerators() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog* dialog) {
            // Alt and a letter reach the window the pupil is looking at: the
            // active one, which a busy machine may make it a moment later.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
            QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
            QCOMPARE(share({151, 400}, {449, 400}, Red), 1.0); // the check drew the image
            QVERIFY(support::windows().geometryBoard.solidLineToolRadioButton->isChecked());
            // a second Alt+P checks again instead of handing P to "&Punkt"
            QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
            QVERIFY(support::windows().geometryBoard.solidLineToolRadioButton->isChecked());

            support::windows().geometryBoard.solidLineToolRadioButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(support::windows().geometryBoard.solidLineToolRadioButton,
                            Qt::Key_Left);
            QVERIFY(support::windows().geometryBoard.pointToolRadioButton->isChecked());
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(),
                     QStringLiteral("Klicke mit der linken Maustaste auf den Punkt"));
        }));
        support::script({0, 0, 0});
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionLineDrawing, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QVERIFY(support::windows().geometryBoard.dottedLineButton->isVisible());
            QTest::keyClick(dialog, Qt::Key_G, Qt::AltModifier);
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(),
                     QStringLiteral("&Geodreieck aus"));
            QVERIFY(support::windows().geometryBoard.setSquareHandle->isVisible());
            QVERIFY(!support::windows().geometryBoard.dottedLinePending);
            QTest::keyClick(dialog, Qt::Key_G, Qt::AltModifier);
            QCOMPARE(support::windows().geometryBoard.setSquareButton->text(),
                     QStringLiteral("&Geodreieck an"));
            QVERIFY(!support::windows().geometryBoard.setSquareHandle->isVisible());
            // "Linie (&gestrichelt)" still works by Tab and Space
            support::windows().geometryBoard.dottedLineButton->setFocus(Qt::TabFocusReason);
            QTest::keyClick(support::windows().geometryBoard.dottedLineButton, Qt::Key_Space);
            QVERIFY(support::windows().geometryBoard.dottedLinePending);
        }));
    }

    // Each answer chosen with the keyboard gives its verdict: Tab into the
    // answers (which answers nothing), Space, then the arrow keys, which
    // select the answer they reach; Space again on the selected one.
    void angleAnswersByKeyboard_data() { angleAnswerRows(); }
    void angleAnswersByKeyboard() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(std::vector<int>, draws);
        QFETCH(int, right);
        support::script(draws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAngleTypes, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            const auto verdict = [&](int i) { return i == right ? Right : Wrong; };
            QList<QWidget*> answers;
            for (int i = 0; i < 5; ++i)
                answers << answerButton(i);
            for (int i = 0; i < 40 && !answers.contains(QApplication::focusWidget()); ++i)
                support::key(Qt::Key_Tab);
            QVERIFY(answers.contains(QApplication::focusWidget()));
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), QString());
            for (int i = 0; i < 5 && QApplication::focusWidget() != answers[0]; ++i)
                support::key(Qt::Key_Up);
            QCOMPARE(QApplication::focusWidget(), answers[0]);
            support::windows().geometryBoard.hintLabel->setText(QString());
            support::key(Qt::Key_Space);
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), verdict(0));
            for (int i = 1; i < 5; ++i) {
                support::windows().geometryBoard.hintLabel->setText(QString());
                support::key(Qt::Key_Down);
                QCOMPARE(QApplication::focusWidget(), answers[i]);
                QVERIFY(answerButton(i)->isChecked());
                QCOMPARE(support::windows().geometryBoard.hintLabel->text(), verdict(i));
            }
            support::windows().geometryBoard.hintLabel->setText(QString());
            support::key(Qt::Key_Space);
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), verdict(4));
            QVERIFY(answerButton(4)->isChecked());
        }));
    }

    // A mouse press answers once: the click that ends it gives no second
    // verdict, neither from the mouse nor from the board's cursor over an
    // answer. A press that clicks nothing leaves the keyboard its answer.
    void angleAnswerOncePerPress() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        support::script({2, 10, 0}); // a right angle
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAngleTypes, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::mousePress(answerButton(2), Qt::LeftButton);
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), Wrong);
            support::windows().geometryBoard.hintLabel->setText(QString());
            QTest::mouseRelease(answerButton(2), Qt::LeftButton);
            QVERIFY(answerButton(2)->isChecked());
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), QString());

            QTest::mousePress(answerButton(0), Qt::RightButton);
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), Right);
            QTest::mouseRelease(answerButton(0), Qt::RightButton);
            support::windows().geometryBoard.hintLabel->setText(QString());
            answerButton(0)->setFocus(Qt::TabFocusReason);
            support::key(Qt::Key_Space);
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), Right);
            QVERIFY(answerButton(0)->isChecked());

            // the board's cursor on "stumpfer Winkel": Space down answers,
            // Space up selects it without answering again
            tabTo(support::windows().geometryBoard.boardSurface, true);
            QRadioButton* obtuse = answerButton(3);
            const QPoint indicator(obtuse->height() / 2, obtuse->height() / 2);
            cursorTo(support::windows().geometryBoard.boardSurface->mapFrom(
                &support::windows().geometryBoard,
                obtuse->mapTo(&support::windows().geometryBoard, indicator)));
            support::windows().geometryBoard.hintLabel->setText(QString());
            space(true);
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), Wrong);
            support::windows().geometryBoard.hintLabel->setText(QString());
            space(false);
            QVERIFY(obtuse->isChecked());
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), QString());
            QCOMPARE(QApplication::focusWidget(), support::windows().geometryBoard.boardSurface);
        }));
    }

    // The tools and the answers are two groups of choices: choosing the tool
    // that is already chosen keeps it, with the mouse as with Space, and
    // choosing a tool keeps the answer chosen in the panel.
    void toolsAndAnswersApart() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
            QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
            QVERIFY(support::windows().geometryBoard.solidLineToolRadioButton->isChecked());
            support::key(Qt::Key_Space);
            QVERIFY(support::windows().geometryBoard.solidLineToolRadioButton->isChecked());
            stroke({150, 400}, {450, 400});
            QCOMPARE(share({151, 400}, {449, 400}, Green), 1.0);
        }));
        support::script({2, 10, 0});
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAngleTypes, [&](QDialog*) {
            QVERIFY(support::click(support::windows().geometryBoard.acuteAngleRadioButton));
            QVERIFY(support::click(support::windows().geometryBoard.dottedLineToolRadioButton));
            QVERIFY(support::click(support::windows().geometryBoard.pointToolRadioButton));
            QVERIFY(support::windows().geometryBoard.pointToolRadioButton->isChecked());
            QVERIFY(support::windows().geometryBoard.acuteAngleRadioButton->isChecked());
        }));
    }

    void angleQuizBoard() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        support::script({2, 10, 0}); // rays at 10 and 100 degrees
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAngleTypes, [&](QDialog*) {
            // the rays
            QCOMPARE(pixel(300, 300), Black);
            QVERIFY(nearLine({300, 300}, {497, 265}, Black) == 1.0);
            QVERIFY(nearLine({300, 300}, {265, 103}, Black) == 1.0);
            // the arc runs anticlockwise from the first ray to the second: it
            // passes 55 degrees, not 235
            QVERIFY(count(QRect(327, 257, 3, 3), Black) > 0);
            QCOMPARE(count(QRect(269, 339, 3, 3), Black), 0);

            // strokes draw nothing in the quiz, whatever the tool
            const QImage task = board();
            stroke({100, 450}, {250, 500});
            QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
            stroke({100, 450}, {250, 500});
            QCOMPARE(board(), task);

            // choosing an answer with the keyboard answers it
            QCOMPARE(pressAnswer(0), Right);
            support::windows().geometryBoard.rightAngleRadioButton->setFocus();
            QTest::keyClick(support::windows().geometryBoard.rightAngleRadioButton, Qt::Key_Down);
            QVERIFY(support::windows().geometryBoard.straightAngleRadioButton->isChecked());
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), Wrong);
            QTest::keyClick(support::windows().geometryBoard.straightAngleRadioButton, Qt::Key_Up);
            QVERIFY(support::windows().geometryBoard.rightAngleRadioButton->isChecked());
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), Right);

            // "Prüfen" leaves the board and the texts
            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            QCOMPARE(board(), task);
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), Right);
            QCOMPARE(support::windows().geometryBoard.taskLabel->text(),
                     QStringLiteral("Klicke die richtige Winkelart an"));
        }));
    }

    // "Achsenspiegelung" solved with the keyboard alone: Shift+Tab to the
    // board, the image's corners marked with the arrow keys and Space, the
    // line tool chosen with an arrow key, the sides drawn with Space held,
    // and "&Prüfen" by its accelerator. The red solution covers the pupil's
    // drawing, and the board ends as the same work with the mouse leaves it.
    void reflectionByKeyboard() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        const QPoint corners[3] = {{150, 400}, {450, 400}, {300, 480}};
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            tabTo(support::windows().geometryBoard.boardSurface, true);
            QVERIFY(support::windows().geometryBoard.boardCursor->mark()->isVisible());
            for (const QPoint corner : corners) {
                keyStroke(corner, corner);
                QCOMPARE(support::windows().geometryBoard.lastPress, corner);
                QCOMPARE(support::windows().geometryBoard.lastRelease, corner);
                QVERIFY(count(QRect(corner - QPoint(4, 8), QSize(10, 14)), Green) > 0);
            }
            toolByKeys(QStringLiteral("durchgezogen"));
            QVERIFY(support::windows().geometryBoard.solidLineToolRadioButton->isChecked());
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), LineHint);
            tabTo(support::windows().geometryBoard.boardSurface, true);
            for (int i = 0; i < 3; ++i)
                keyStroke(corners[i], corners[(i + 1) % 3]);
            QCOMPARE(share({151, 400}, {449, 400}, Green), 1.0);
            QCOMPARE(nearLine({450, 400}, {300, 480}, Green), 1.0);
            QCOMPARE(nearLine({300, 480}, {150, 400}, Green), 1.0);
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);

            QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
            QCOMPARE(share({151, 400}, {449, 400}, Red), 1.0);
            QCOMPARE(pixel(300, 480), Red);
            const QImage byKeys = board();

            support::script(triangleDraws);
            QVERIFY(support::click(support::windows().geometryBoard.newTaskButton));
            for (const QPoint corner : corners)
                stroke(corner, corner);
            toolByMouse(QStringLiteral("durchgezogen"));
            for (int i = 0; i < 3; ++i)
                stroke(corners[i], corners[(i + 1) % 3]);
            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            QCOMPARE(board(), byKeys);
        }));
    }

    // Every tool draws by keyboard exactly what it draws by mouse: the same
    // press and release reach the same handlers.
    void keyboardStrokesAsTheMouse_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        const std::vector<int> lineDraws{0, 0, 0, 0, 0, 0, 0};
        const std::vector<int> cuboidDraws{0, 0, 0};
        QTest::newRow("point") << &Ui::MainWindow::actionAxisReflection << triangleDraws << "Punkt" << QPoint(150, 400) << QPoint(170, 421);
        QTest::newRow("solid line") << &Ui::MainWindow::actionAxisReflection << triangleDraws << "durchgezogen" << QPoint(150, 400) << QPoint(450, 400);
        QTest::newRow("dotted line") << &Ui::MainWindow::actionPointReflection << triangleDraws << "gestrichelt" << QPoint(300, 120) << QPoint(500, 481);
        QTest::newRow("search, solid line") << &Ui::MainWindow::actionFindMirrorPoint << triangleDraws << "durchgezogen" << QPoint(397, 303) << QPoint(20, 40);
        QTest::newRow("line button, dotted") << &Ui::MainWindow::actionLineDrawing << lineDraws << "dottedLineButton" << QPoint(100, 100) << QPoint(321, 257);
        QTest::newRow("line button, solid") << &Ui::MainWindow::actionLineDrawing << lineDraws << "solidLineButton" << QPoint(640, 20) << QPoint(607, 533);
        QTest::newRow("first stroke of the cuboid") << &Ui::MainWindow::actionCuboidDrawing << cuboidDraws << "" << QPoint(26, 518) << QPoint(206, 518);
        QTest::newRow("cuboid edge, solid") << &Ui::MainWindow::actionCuboidDrawing << cuboidDraws << "solidLineButton" << QPoint(26, 518) << QPoint(86, 458);
        // clang-format on
    }
    void keyboardStrokesAsTheMouse() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(support::MenuCommand, command);
        QFETCH(std::vector<int>, draws);
        QFETCH(QString, tool);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        support::script(draws);
        QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            const QImage task = board();
            toolByKeys(tool);
            tabTo(support::windows().geometryBoard.boardSurface, true);
            keyStroke(press, release);
            QCOMPARE(support::windows().geometryBoard.lastPress, press);
            QCOMPARE(support::windows().geometryBoard.lastRelease, release);
            const QImage byKeys = board();
            QVERIFY(byKeys != task);

            support::script(draws);
            QVERIFY(support::click(support::windows().geometryBoard.newTaskButton));
            QCOMPARE(board(), task);
            toolByMouse(tool);
            stroke(press, release);
            QCOMPARE(board(), byKeys);
        }));
    }

    void cursorPosition_data() {
        // clang-format off
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("text");
        QTest::newRow("corner of the board") << QPoint(0, 0) << "Cursor bei Kästchen 0, 0";
        QTest::newRow("box corner") << QPoint(100, 140) << "Cursor bei Kästchen 5, 7";
        QTest::newRow("beyond a box corner")
            << QPoint(103, 141) << "Cursor bei Kästchen 5, 7, 3 Pixel weiter rechts und 1 Pixel weiter unten";
        QTest::newRow("only lower") << QPoint(120, 159) << "Cursor bei Kästchen 6, 7, 19 Pixel weiter unten";
        QTest::newRow("only further right") << QPoint(831, 540) << "Cursor bei Kästchen 41, 27, 11 Pixel weiter rechts";
        // clang-format on
    }
    void cursorPosition() {
        QFETCH(QPoint, at);
        QFETCH(QString, text);
        QCOMPARE(boardcursor::position(at), text);
    }

    void cursorStep_data() {
        // clang-format off
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("a box right") << QPoint(400, 300) << QPoint(20, 0) << QPoint(420, 300);
        QTest::newRow("a pixel up") << QPoint(400, 300) << QPoint(0, -1) << QPoint(400, 299);
        QTest::newRow("last box before the right edge") << QPoint(820, 300) << QPoint(20, 0) << QPoint(820, 300);
        QTest::newRow("last pixel") << QPoint(830, 554) << QPoint(1, 0) << QPoint(831, 554);
        QTest::newRow("over the bottom edge") << QPoint(830, 554) << QPoint(0, 1) << QPoint(830, 554);
        QTest::newRow("over the top edge") << QPoint(0, 10) << QPoint(0, -20) << QPoint(0, 10);
        // clang-format on
    }
    void cursorStep() {
        QFETCH(QPoint, at);
        QFETCH(QPoint, by);
        QFETCH(QPoint, to);
        QCOMPARE(boardcursor::step(at, by, QSize(832, 555)), to);
    }

    // The cross shows only while the board has the focus, over the board
    // without touching the drawing, and the board's description follows it.
    void cursorMarkAndDescription() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QWidget* mark = support::windows().geometryBoard.boardCursor->mark();
            QVERIFY(!mark->isVisible());
            const QImage task = board();
            const QRect area = support::windows().geometryBoard.boardSurface->geometry();
            const QImage window = support::windows().geometryBoard.grab(area).toImage();
            tabTo(support::windows().geometryBoard.boardSurface, true);
            QVERIFY(mark->isVisible());
            cursorTo(QPoint(100, 140));
            QVERIFY(
                support::windows().geometryBoard.boardSurface->accessibleDescription().startsWith(
                    QStringLiteral("Cursor bei Kästchen 5, 7. Zeichenbrett der Geometrieaufgabe")));
            support::key(Qt::Key_Right, Qt::ShiftModifier);
            support::key(Qt::Key_Down, Qt::ShiftModifier);
            support::key(Qt::Key_Down, Qt::ShiftModifier);
            QVERIFY(
                support::windows().geometryBoard.boardSurface->accessibleDescription().startsWith(
                    QStringLiteral("Cursor bei Kästchen 5, 7, 1 Pixel weiter rechts und 2 Pixel "
                                   "weiter unten. ")));
            const QPoint inWindow =
                support::windows().geometryBoard.boardSurface->mapToParent(QPoint(101, 142));
            QCOMPARE(mark->geometry().center(), inWindow);
            const QImage shown = support::windows().geometryBoard.grab(area).toImage();
            const QPoint inArea = inWindow - area.topLeft();
            // The cross's arms, its open middle, and the drawing untouched.
            const QColor ink(200, 0, 200);
            for (const QPoint arm : {QPoint(5, 0), QPoint(-7, 0), QPoint(0, 4), QPoint(0, -6)})
                QCOMPARE(shown.pixelColor(inArea + arm), ink);
            QCOMPARE(shown.pixelColor(inArea), window.pixelColor(inArea));
            QCOMPARE(shown.pixelColor(inArea + QPoint(12, 0)),
                     window.pixelColor(inArea + QPoint(12, 0)));
            QCOMPARE(board(), task);
            // the edges hold the cursor
            cursorTo(QPoint(820, 540));
            support::key(Qt::Key_Right);
            support::key(Qt::Key_Down);
            QCOMPARE(support::windows().geometryBoard.boardCursor->position(), QPoint(820, 540));
            // Tab leaves the board and hides the cross; no key drew anything
            support::key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), support::windows().geometryBoard.newTaskButton);
            QVERIFY(!mark->isVisible());
            QCOMPARE(board(), task);
            QCOMPARE(support::windows().geometryBoard.grab(area).toImage(), window);
        }));
    }

    // The cross belongs to the keyboard: Tab brings it, with the board's keys
    // in a tooltip; a mouse button pressed in the window takes it away while
    // the focus stays on the board, and a key of the board brings it back.
    // The focus that the program puts on the board shows nothing, and a
    // window closed with the focus on the board opens again on "&Neu".
    void cursorForTheKeyboardOnly() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        // The cursor where a board nobody has used puts it, in the middle:
        // the cases before may leave it at an edge, where an arrow key stops.
        support::restartProgram();
        QWidget* mark = support::windows().geometryBoard.boardCursor->mark();
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            support::windows().geometryBoard.boardSurface->setFocus(Qt::OtherFocusReason);
            QVERIFY(!mark->isVisible());
            QCOMPARE(inkPixels(seen(), CursorInk), 0);
            QVERIFY(support::windows().geometryBoard.boardSurface->toolTip().isEmpty());

            support::windows().geometryBoard.newTaskButton->setFocus(Qt::OtherFocusReason);
            tabTo(support::windows().geometryBoard.boardSurface, true);
            QVERIFY(mark->isVisible());
            QVERIFY(inkPixels(seen(), CursorInk) > 0);
            QCOMPARE(support::windows().geometryBoard.boardSurface->toolTip(), boardcursor::keys());
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), boardcursor::keys());
            QVERIFY(support::windows().geometryBoard.boardSurface->accessibleDescription().endsWith(
                QStringLiteral(
                    "Pfeiltasten bewegen den Cursor um ein Kästchen, mit Umschalttaste "
                    "um ein Pixel. Die Leertaste klickt, gedrückt gehalten zieht sie.")));
            // the first key sets the cursor going and the tooltip out of its way
            support::key(Qt::Key_Down);
            QTRY_VERIFY(!QToolTip::isVisible());
            QCOMPARE(support::windows().geometryBoard.boardSurface->toolTip(), boardcursor::keys());

            // a click on the board: the pupil has taken up the mouse
            const QPoint at = support::windows().geometryBoard.boardCursor->position();
            stroke({600, 500}, {600, 500});
            QCOMPARE(QApplication::focusWidget(), support::windows().geometryBoard.boardSurface);
            QVERIFY(!mark->isVisible());
            QCOMPARE(inkPixels(seen(), CursorInk), 0);
            QVERIFY(support::windows().geometryBoard.boardSurface->toolTip().isEmpty());
            support::key(Qt::Key_Right);
            QVERIFY(mark->isVisible());
            QCOMPARE(support::windows().geometryBoard.boardCursor->position(),
                     at + QPoint(boardcursor::Box, 0));

            // a press anywhere else in the window, where the focus stays too
            QTest::mouseClick(support::windows().geometryBoard.taskLabel, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), support::windows().geometryBoard.boardSurface);
            QVERIFY(!mark->isVisible());
            const QImage before = board();
            support::key(Qt::Key_Space);
            QVERIFY(mark->isVisible());
            QVERIFY(board() != before); // Space clicked: "Punkt" marked the cursor's place
        }));
        // closed by the title bar with the focus on the board
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog*) {
            QCOMPARE(QApplication::focusWidget(), support::windows().geometryBoard.newTaskButton);
            QVERIFY(!mark->isVisible());
            QCOMPARE(inkPixels(seen(), CursorInk), 0);
        }));
    }
};

QTEST_MAIN(TestBoardKeyboard)
#include "test_boardkeyboard.moc"
