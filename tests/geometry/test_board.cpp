// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry drawing board through the menu, its buttons and the mouse, as
// a pupil uses it; the checks read the board's pixels and the texts.

#include "tests/support/app.h"

#include "geometry/boardcursor.h"
#include "geometry/geometryboardwindow.h"

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <functional>

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

const QString Right = QStringLiteral("Das Ergebnis ist richtig");
const QString Wrong = QStringLiteral("Das Ergebnis ist falsch");
const QString StartHint = QStringLiteral(
    "Klicke mit der linken Maustaste auf den Punkt. Zum Zeichnen von Linien Linientyp anklicken.");
const QString LineHint =
    QStringLiteral("Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt");

QColor pixel(int x, int y) {
    return support::windows().geometryBoard.boardSurface->canvas().pixel(x, y);
}

QImage board() {
    return support::windows().geometryBoard.boardSurface->bitmap().copy();
}

// How many pixels of the rectangle have the colour.
int count(const QRect& area, const QColor& colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += pixel(x, y) == colour ? 1 : 0;
    return n;
}

// The pixels in which two pictures of the board differ.
QRect changed(const QImage& before, const QImage& after) {
    QRect area;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// Press at one point of the board and release at another, as a pupil drags.
void stroke(QPoint press, QPoint release, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(support::windows().geometryBoard.boardSurface, button, {}, press);
    QTest::mouseMove(support::windows().geometryBoard.boardSurface, release);
    QTest::mouseRelease(support::windows().geometryBoard.boardSurface, button, {}, release);
}

// The share of the pixels of a horizontal or vertical run that have the colour.
double share(QPoint from, QPoint to, const QColor& colour) {
    const QRect run = QRect(from, to).normalized();
    return double(count(run, colour)) / (run.width() * run.height());
}

// The share of the points along a slanted line from one point to another that
// have a pixel of the colour at most one pixel away.
double nearLine(QPoint from, QPoint to, const QColor& colour) {
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    int hits = 0;
    for (int i = 1; i < steps; ++i) {
        const QPoint p(from.x() + std::lround(double(to.x() - from.x()) * i / steps),
                       from.y() + std::lround(double(to.y() - from.y()) * i / steps));
        hits += count(QRect(p - QPoint(1, 1), QSize(3, 3)), colour) > 0 ? 1 : 0;
    }
    return double(hits) / (steps - 1);
}

// The triangle A (150, 200), B (450, 200), C (300, 120): the side AB is
// horizontal, so its images are easy to find. Then the mirror direction 0:
// the horizontal line through (400, 300).
const std::vector<int> triangleDraws = {50, 50, 50, 50, 200, 20, 0};

QRadioButton* answerButton(int i) {
    QRadioButton* buttons[] = {support::windows().geometryBoard.rightAngleRadioButton,
                               support::windows().geometryBoard.straightAngleRadioButton,
                               support::windows().geometryBoard.acuteAngleRadioButton,
                               support::windows().geometryBoard.obtuseAngleRadioButton,
                               support::windows().geometryBoard.reflexAngleRadioButton};
    return buttons[i];
}

// Presses an answer and returns the verdict shown while the button is still
// held down, then releases it.
QString pressAnswer(int i, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(answerButton(i), button);
    const QString verdict = support::windows().geometryBoard.hintLabel->text();
    QTest::mouseRelease(answerButton(i), button);
    return verdict;
}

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

// What the screen holds of the board window: its backing store, once every
// repaint still queued has reached it.
QImage onScreen() {
    auto* image =
        dynamic_cast<QImage*>(support::windows().geometryBoard.backingStore()->paintDevice());
    return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage drawnWhole() {
    return support::windows().geometryBoard.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The board's cursor, in the colour that nothing else in the window has.
const QColor CursorInk(200, 0, 200);

// How many pixels of the picture have the colour.
int inkPixels(const QImage& picture, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            n += picture.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

// The picture of the board window as the pupil sees it: on X and offscreen
// what the screen holds, once the repaints still queued have reached it; a
// Wayland client cannot read the screen, so there the window drawn whole.
QImage seen() {
    if (support::onWayland())
        return drawnWhole();
    [&] {
        QTRY_VERIFY2(onScreen() == drawnWhole(), "the screen never caught up with the window");
    }();
    return onScreen();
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

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    void cleanup() { support::script({}); }

    // The board as the pupil first finds it, on windows nobody has touched.
    void beforeAnyTask() {
        support::restartProgram();
        // No caption until a menu command gives it one, which it does before
        // the pupil sees the board.
        QVERIFY(support::windows().geometryBoard.windowTitle().isEmpty());
        QCOMPARE(support::windows().geometryBoard.taskLabel->text(), QString());
        QCOMPARE(support::windows().geometryBoard.hintLabel->text(), StartHint);
        QCOMPARE(count(QRect(0, 0, 832, 555), White), 832 * 555);
        QVERIFY(!support::windows().geometryBoard.setSquareHandle->isVisibleTo(
            &support::windows().geometryBoard));
        QCOMPARE(support::windows().geometryBoard.setSquareButton->text(),
                 QStringLiteral("&Geodreieck an"));
        // no tool name or answer is cut off
        for (QRadioButton* radio : support::windows().geometryBoard.findChildren<QRadioButton*>())
            QVERIFY2(radio->width() >= radio->sizeHint().width(), qPrintable(radio->text()));
    }

    void toolsPerTask_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown"); // of the tools, the checks and the answers' panel
        QTest::addColumn<QString>("task");
        QTest::newRow("cuboid") << &Ui::MainWindow::actionCuboidDrawing
                                << "Räumliches Zeichnen"
                                << "cuboidCheckButton solidLineButton dottedLineButton"
                                << "Zeichne vom vorgegebenen Punkt A ein Quader mit Breite = 3 "
                                   "cm,Tiefe = 2 cm, Höhe = 1 cm";
        QTest::newRow("lines") << &Ui::MainWindow::actionLineDrawing
                               << "Geraden zeichnen"
                               << "solidLineButton dottedLineButton"
                               << "Zeichne eine zur Gerade g senkrechte Gerade durch den Punkt A";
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
        support::script({0, 0, 0, 0, 0, 0, 0, 0});
        QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
            QCOMPARE(dialog, static_cast<QDialog*>(&support::windows().geometryBoard));
            QCOMPARE(support::windows().geometryBoard.windowTitle(), caption);
            QStringList visible;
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
            QVERIFY(support::windows().geometryBoard.pointToolRadioButton->isChecked());
            // "Abbruch" closes the board
            QVERIFY(support::click(support::windows().geometryBoard.closeButton));
            QVERIFY(!support::windows().geometryBoard.isVisible());
            QCOMPARE(support::windows().geometryBoard.result(), 3);
        }));
    }

    void squaredPaperAndLargestCuboid() {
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
            QCOMPARE(count(QRect(27, 39, 29, 29), White), 29 * 29); // inside one square
            // the start point: "X" up and left of the grid corner (26, 518),
            // "A" below and left of it
            QVERIFY(count(QRect(21, 510, 5, 8), Black) > 0);
            QVERIFY(count(QRect(13, 519, 8, 13), Black) > 0);
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);

            QVERIFY(support::click(support::windows().geometryBoard.cuboidCheckButton));
            const QImage once = board();
            // the front edge, solid, one pixel above the grid line
            QCOMPARE(share({27, 517}, {506, 517}, Red), 1.0);
            // the solid depth edge at the front lower right
            QCOMPARE(nearLine({507, 517}, {687, 337}, Red), 1.0);
            // the far corners of the largest cuboid, within the board
            QCOMPARE(pixel(687, 37), Red);
            QCOMPARE(pixel(27, 517), Red);
            QCOMPARE(count(QRect(0, 0, 832, 37), Red), 0);
            QCOMPARE(count(QRect(688, 0, 144, 555), Red), 0);
            // the three hidden edges are dotted: red and gaps by turns
            for (const auto& [from, to] : {std::pair{QPoint(207, 337), QPoint(686, 337)},
                                           std::pair{QPoint(207, 157), QPoint(207, 336)}}) {
                const double red = share(from, to, Red);
                QVERIFY2(red > 0.3 && red < 0.7, qPrintable(QString::number(red)));
            }
            int onDiagonal = 0;
            for (int k = 0; k < 180; ++k)
                onDiagonal += pixel(27 + k, 517 - k) == Red ? 1 : 0;
            QVERIFY2(onDiagonal > 50 && onDiagonal < 130, qPrintable(QString::number(onDiagonal)));
            // a second "Prüfen" draws the same again
            QVERIFY(support::click(support::windows().geometryBoard.cuboidCheckButton));
            QCOMPARE(board(), once);
        }));
    }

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
            stroke({700, 450}, {700, 450});
            QImage after = board();
            const QRect mark = changed(before, after);
            QVERIFY(!mark.isEmpty());
            QVERIFY2(QRect(696, 442, 12, 16).contains(mark),
                     qPrintable(QStringLiteral("%1 %2").arg(mark.x()).arg(mark.y())));
            QCOMPARE(count(mark, Green), 0);
            QVERIFY(count(mark, Black) > 0);
            // no line button pressed: the next stroke draws nothing
            stroke({100, 400}, {400, 400});
            QCOMPARE(board(), after);

            // both buttons: one dotted line, then nothing again
            QVERIFY(support::click(support::windows().geometryBoard.solidLineButton));
            QVERIFY(support::click(support::windows().geometryBoard.dottedLineButton));
            stroke({100, 301}, {400, 301});
            const double dotted = share({100, 301}, {385, 301}, Green);
            QVERIFY2(dotted > 0.3 && dotted < 0.7, qPrintable(QString::number(dotted)));
            after = board();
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
            stroke({700, 500}, {780, 540});
            const QRect mark = changed(before, board());
            QVERIFY(!mark.isEmpty());
            QVERIFY(QRect(696, 492, 12, 16).contains(mark));
            QVERIFY(count(mark, Green) > 0);

            QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), LineHint);
            stroke({600, 520}, {800, 520});
            QCOMPARE(share({600, 520}, {799, 520}, Green), 1.0);

            QVERIFY(support::click(support::windows().geometryBoard.dottedLineToolRadioButton));
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), LineHint);
            stroke({600, 540}, {800, 540}, Qt::RightButton);
            const double dotted = share({600, 540}, {799, 540}, Green);
            QVERIFY2(dotted > 0.3 && dotted < 0.7, qPrintable(QString::number(dotted)));

            QVERIFY(support::click(support::windows().geometryBoard.pointToolRadioButton));
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(),
                     QStringLiteral("Klicke mit der linken Maustaste auf den Punkt"));

            // "Neu": a fresh board, "Punkt" again and the start hint
            QVERIFY(support::click(support::windows().geometryBoard.solidLineToolRadioButton));
            support::script(triangleDraws);
            QVERIFY(support::click(support::windows().geometryBoard.newTaskButton));
            QVERIFY(support::windows().geometryBoard.pointToolRadioButton->isChecked());
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), StartHint);
            QCOMPARE(count(QRect(0, 0, 832, 555), Green), 0);
        }));
    }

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

    void axisReflection() {
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog*) {
            QCOMPARE(support::windows().geometryBoard.task.triangle.a, QPoint(150, 200));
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
            QVERIFY2(dotted > 0.3 && dotted < 0.7, qPrintable(QString::number(dotted)));
            // the image of C at (300, 480) with its label in black
            QCOMPARE(pixel(300, 480), Red);
            QVERIFY(count(QRect(297, 472, 40, 14), Black) > 0);
            QCOMPARE(count(QRect(0, 0, 832, 555), Blue), 0);
        }));
    }

    void pointReflection() {
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionPointReflection, [&](QDialog*) {
            QVERIFY(count(QRect(397, 292, 6, 10), Black) > 0); // "x Z"
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);
            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            // A' (650, 400), B' (350, 400)
            QCOMPARE(share({351, 400}, {649, 400}, Red), 1.0);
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
            QCOMPARE(pixel(50, 300), White);
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);
            const QImage before = board();
            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
            // only the red mirror line is added
            QCOMPARE(share({0, 300}, {831, 300}, Red), 1.0);
            QCOMPARE(changed(before, board()), QRect(0, 300, 832, 1));
        }));
    }

    void mirrorPointSearch() {
        support::script(triangleDraws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionFindMirrorPoint, [&](QDialog*) {
            // the given image in blue, without construction lines, Z not shown
            QCOMPARE(share({351, 400}, {649, 400}, Blue), 1.0);
            QCOMPARE(count(QRect(380, 280, 40, 40), White), 1600);
            QCOMPARE(count(QRect(0, 0, 832, 555), Red), 0);

            QVERIFY(support::click(support::windows().geometryBoard.reflectionCheckButton));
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
            if (command == &Ui::MainWindow::actionAngleTypes) {
                QCOMPARE(once, task);
                QCOMPARE(support::windows().geometryBoard.windowTitle(), caption);
            } else {
                QVERIFY(once != task);
            }
        }));
    }

    void angleAnswers_data() {
        // clang-format off
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<int>("right"); // index of the one right answer, -1 for none
        QTest::newRow("right angle") << std::vector<int>{2, 10, 0} << 0;
        QTest::newRow("right angle past zero") << std::vector<int>{0, 300, 30} << 0;
        QTest::newRow("straight") << std::vector<int>{3, 100, 0} << 1;
        QTest::newRow("acute") << std::vector<int>{0, 0, 89} << 2;
        QTest::newRow("obtuse") << std::vector<int>{1, 0, 91} << 3;
        QTest::newRow("reflex") << std::vector<int>{4, 89, 0} << 4;
        QTest::newRow("rays on top of each other") << std::vector<int>{4, 42, 42} << -1;
        // clang-format on
    }
    void angleAnswers() {
        QFETCH(std::vector<int>, draws);
        QFETCH(int, right);
        support::script(draws);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAngleTypes, [&](QDialog*) {
            QCOMPARE(support::windows().geometryBoard.hintLabel->text(), QString());
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(pressAnswer(i), i == right ? Right : Wrong);
                QVERIFY(answerButton(i)->isChecked());
                // the same button again, now selected, and with the right button
                support::windows().geometryBoard.hintLabel->setText(QString());
                QCOMPARE(pressAnswer(i, Qt::RightButton), i == right ? Right : Wrong);
                QCOMPARE(support::windows().geometryBoard.hintLabel->text(),
                         i == right ? Right : Wrong);
            }
        }));
    }

    // Each answer chosen with the keyboard gives its verdict: Tab into the
    // answers (which answers nothing), Space, then the arrow keys, which
    // select the answer they reach; Space again on the selected one.
    void angleAnswersByKeyboard_data() { angleAnswers_data(); }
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

    // A pupil who works with the mouse alone never meets the keyboard's
    // cursor. The seven tasks are opened from the menu one after the other;
    // in each the pupil draws, picks tools, answers and checks with the mouse
    // and closes the window by its title bar. Where the control clicked last is
    // hidden in the next task, the window opens with the keyboard on "&Neu",
    // as it first did, and no picture of it shows the cross.
    void mouseAloneMeetsNoCursor() {
        support::restartProgram();
        const auto noCursor = [](support::MenuCommand command) {
            const QByteArray name = (support::mainWindow().*command)->objectName().toLatin1();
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
            support::script(draws);
            QVERIFY(support::openFromMenu(command, [&](QDialog*) {
                QCOMPARE(support::windows().geometryBoard.focusWidget(),
                         support::windows().geometryBoard.newTaskButton);
                if (!support::onWayland())
                    QCOMPARE(QApplication::focusWidget(),
                             support::windows().geometryBoard.newTaskButton);
                noCursor(command);
                work();
                if (QTest::currentTestFailed())
                    return;
                noCursor(command);
            }));
        }
    }

    // The cross belongs to the keyboard: Tab brings it, with the board's keys
    // in a tooltip; a mouse button pressed in the window takes it away while
    // the focus stays on the board, and a key of the board brings it back.
    // The focus that the program puts on the board shows nothing, and a
    // window closed with the focus on the board opens again on "&Neu".
    void cursorForTheKeyboardOnly() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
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

    // A task and its drawing stay while the window is closed; the next menu
    // command sets a new one.
    void boardOutlastsClosing() {
        support::script({0, 0, 0});
        QImage drawn;
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionLineDrawing, [&](QDialog*) {
            stroke({300, 300}, {500, 400});
            drawn = board();
        }));
        QCOMPARE(board(), drawn);
        QCOMPARE(support::windows().geometryBoard.taskLabel->text(),
                 QStringLiteral("Zeichne eine zur Gerade g senkrechte Gerade durch den Punkt A"));
    }
};

QTEST_MAIN(TestBoard)
#include "test_board.moc"
