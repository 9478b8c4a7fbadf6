// SPDX-License-Identifier: GPL-3.0-or-later
// Clever addition's window with its number tiles, driven through the menu,
// the buttons, the mouse and the keyboard (its rules: test_cleverrules).

#include "tests/support/app.h"

#include "clevertask.h"

#include "drills/arithmetic/cleveraddition.h"
#include "drills/arithmetic/cleveradditionwindow.h"
#include "drills/arithmetic/numbertile.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "runtime/random.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QToolTip>
#include <algorithm>

using cleveraddition::Numbers;

namespace {

// The area keyStep keeps a tile in: a window of 707 x 550 pixels, which the
// rows of keyStep_data measure their edges against.
const QRect keyStepWindow(0, 0, 707, 550);

Numbers tileValues() {
    Numbers values{};
    for (int i = 0; i < 5; ++i)
        values[i] = support::windows().cleverAddition.tiles[i]->value;
    return values;
}

QList<int> asList(const Numbers& values) {
    return {values.begin(), values.end()};
}

bool tilesAtHome() {
    for (int i = 0; i < 5; ++i)
        if (support::windows().cleverAddition.tiles[i]->pos() != NumberTile::homePosition(i))
            return false;
    return true;
}

// "&Neu" with scripted draws; a task still waiting for its answer is judged
// first, since only then can the pupil press "&Neu".
void newTask(const std::vector<int>& draws) {
    if (support::windows().cleverAddition.checkButton->isVisible())
        QVERIFY(support::click(support::windows().cleverAddition.checkButton));
    support::script(draws);
    QVERIFY(support::click(support::windows().cleverAddition.newTaskButton));
    QCOMPARE(randomscript::remaining(), 0);
}

// Presses a mouse button at the grab point of the tile, moves the pointer by
// the steps (window pixels) and releases it, following the pointer as the
// mouse does: every event is given in the tile's coordinates of that moment.
void drag(NumberTile* tile, Qt::MouseButton button, QPoint grab, const QList<QPoint>& steps) {
    QPoint pointer = tile->mapToParent(grab);
    QTest::mousePress(tile, button, Qt::NoModifier, grab);
    for (const QPoint& step : steps) {
        pointer += step;
        QTest::mouseMove(tile, pointer - tile->pos());
    }
    QTest::mouseRelease(tile, button, Qt::NoModifier, pointer - tile->pos());
}

// Carries the focused tile by the offset with the arrow keys, the long way
// with Shift, and puts it down with the drop key.
void carryByKeys(QPoint offset, Qt::Key dropKey = Qt::Key_Return) {
    const auto steps = [](int distance, Qt::Key forward, Qt::Key backward) {
        const Qt::Key k = distance < 0 ? backward : forward;
        const int length = std::abs(distance);
        for (int i = 0; i < length / NumberTile::FastKeyStep; ++i)
            support::key(k, Qt::ShiftModifier);
        for (int i = 0; i < length % NumberTile::FastKeyStep / NumberTile::KeyStep; ++i)
            support::key(k);
    };
    steps(offset.x(), Qt::Key_Right, Qt::Key_Left);
    steps(offset.y(), Qt::Key_Down, Qt::Key_Up);
    support::key(dropKey);
}

// The task of the error-list example at level 100: pairs 33/27 around 30 and
// 52/48 around 50, fifth number 17, dealt to the tiles in index order.
const std::vector<int> exampleTask{3, 3, 5, 2, 17, 0, 1, 2, 3, 4};
const QString exampleNumbers = QStringLiteral("33 + 27 + 52 + 48 + 17");

} // namespace

class TestClever : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }
    void cleanup() { support::restoreStartLevel(); }

    // Start-up builds and counts the first task at the default level 50; the
    // menu command only shows it.
    void firstTaskAtStartUp() {
        QCOMPARE(support::score(1, 3), 1);
        QCOMPARE(support::score(2, 3), 0);
        QCOMPARE(support::score(3, 3), 0);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Geschicktes Rechnen"));
            QVERIFY(tilesAtHome());
            QVERIFY2(isCleverTask(tileValues(), 50), qPrintable(QString::number(tileValues()[4])));
            QVERIFY(support::windows().cleverAddition.checkButton->isVisible());
            QVERIFY(!support::windows().cleverAddition.newTaskButton->isVisible());
            QCOMPARE(support::windows().cleverAddition.verdictLabel->text(), QString());
            QCOMPARE(dialog->focusWidget(), support::windows().cleverAddition.firstBracketSumEdit);
            for (NumberTile* tile : support::windows().cleverAddition.tiles) {
                QCOMPARE(tile->size(), QSize(55, 50));
                QVERIFY(tile->isVisible());
                // A white card with a black frame.
                QCOMPARE(tile->canvas().pixel(0, 0), QColor(Qt::black));
                QCOMPARE(tile->canvas().pixel(54, 49), QColor(Qt::black));
                QCOMPARE(tile->canvas().pixel(2, 2), QColor(Qt::white));
                QCOMPARE(tile->accessibleName(),
                         QStringLiteral("Zahl %1, oben in der Startreihe").arg(tile->value));
            }
        }));
        QCOMPARE(support::score(1, 3), 1);
    }

    // "&Prüfen" judges only totalEdit, counts in row "Geschickt R." and logs a
    // wrong sum with the text as typed.
    void judging_data() {
        // clang-format off
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("line");
        QTest::newRow("right") << "totalEdit"
                               << "177" << true << QString();
        QTest::newRow("right after a blank") << "totalEdit"
                                             << " 177" << true << QString();
        QTest::newRow("wrong") << "totalEdit"
                               << "167" << false << exampleNumbers + "  Falsch: 167   Richtig: 177";
        QTest::newRow("not a number")
            << "totalEdit"
            << "hundert" << false << exampleNumbers + "  Falsch: hundert   Richtig: 177";
        QTest::newRow("empty") << "totalEdit"
                               << "" << false << exampleNumbers + "  Falsch:    Richtig: 177";
        QTest::newRow("right sum in a working field only")
            << "bothBracketsSumEdit"
            << "177" << false << exampleNumbers + "  Falsch:    Richtig: 177";
        // clang-format on
    }
    void judging() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, line);
        QVERIFY(support::chooseDifficulty(100));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            newTask(exampleTask);
            QCOMPARE(asList(tileValues()), (QList<int>{33, 27, 52, 48, 17}));
            const int total = support::score(1, 3);
            const int rights = support::score(2, 3);
            const int wrongs = support::score(3, 3);
            const QStringList lines = support::errorLines();
            support::typeInto(support::windows().cleverAddition.findChild<QLineEdit*>(field),
                              typed);
            QVERIFY(support::click(support::windows().cleverAddition.checkButton));
            QCOMPARE(support::windows().cleverAddition.verdictLabel->text(),
                     right ? QStringLiteral("Das Ergebnis ist richtig")
                           : QStringLiteral("Das Ergebnis ist falsch"));
            QCOMPARE(support::score(1, 3), total);
            QCOMPARE(support::score(2, 3), rights + (right ? 1 : 0));
            QCOMPARE(support::score(3, 3), wrongs + (right ? 0 : 1));
            QStringList expected = lines;
            if (!right)
                expected << line;
            QCOMPARE(support::errorLines(), expected);
            // Judged once: only "&Neu" is left.
            QVERIFY(support::windows().cleverAddition.newTaskButton->isVisible());
            QVERIFY(!support::windows().cleverAddition.checkButton->isVisible());
        }));
    }

    // "&Neu" counts the task, empties every field and the verdict, and puts
    // every tile back home, wherever the pupil left it; the tiles then hold a
    // new task of the level chosen since.
    void newTaskAtEveryLevel_data() {
        // clang-format off
        QTest::addColumn<int>("level");
        for (const int level : {20, 50, 100, 500, 1000})
            QTest::addRow("level %d", level) << level;
        // clang-format on
    }
    void newTaskAtEveryLevel() {
        QFETCH(int, level);
        QVERIFY(support::chooseDifficulty(level));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            for (int round = 0; round < 10; ++round) {
                if (support::windows().cleverAddition.checkButton->isVisible())
                    QVERIFY(support::click(support::windows().cleverAddition.checkButton));
                drag(support::windows().cleverAddition.tiles[round % 5], Qt::LeftButton,
                     QPoint(5, 5), {QPoint(40, 90)});
                for (QLineEdit* edit : {support::windows().cleverAddition.firstBracketSumEdit,
                                        support::windows().cleverAddition.secondBracketSumEdit,
                                        support::windows().cleverAddition.bothBracketsSumEdit,
                                        support::windows().cleverAddition.upperSideEdit,
                                        support::windows().cleverAddition.lowerSideEdit,
                                        support::windows().cleverAddition.totalEdit})
                    support::typeInto(edit, QStringLiteral("20"));
                const int total = support::score(1, 3);
                randomscript::clear();
                QVERIFY(support::click(support::windows().cleverAddition.newTaskButton));
                QCOMPARE(support::score(1, 3), total + 1);
                QVERIFY(tilesAtHome());
                QVERIFY(isCleverTask(tileValues(), level));
                for (QLineEdit* edit : {support::windows().cleverAddition.firstBracketSumEdit,
                                        support::windows().cleverAddition.secondBracketSumEdit,
                                        support::windows().cleverAddition.bothBracketsSumEdit,
                                        support::windows().cleverAddition.upperSideEdit,
                                        support::windows().cleverAddition.lowerSideEdit,
                                        support::windows().cleverAddition.totalEdit})
                    QCOMPARE(edit->text(), QString());
                QCOMPARE(support::windows().cleverAddition.verdictLabel->text(), QString());
                QVERIFY(support::windows().cleverAddition.checkButton->isVisible());
                QVERIFY(!support::windows().cleverAddition.newTaskButton->isVisible());
            }
        }));
    }

    // When the random tries for the last tile all hit numbers already dealt,
    // the tile still gets the number left over instead of a 0.
    void lastTileGetsTheNumberLeftOver() {
        std::vector<int> draws{1, 3, 1, 1, 19, 0, 1, 2, 3};
        for (int i = 0; i < 50; ++i)
            draws.push_back(i % 4);
        draws.push_back(0);
        QVERIFY(support::chooseDifficulty(20));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            newTask(draws);
            QCOMPARE(asList(tileValues()), (QList<int>{13, 7, 11, 9, 19}));
            support::typeInto(support::windows().cleverAddition.totalEdit, QStringLiteral("59"));
            QVERIFY(support::click(support::windows().cleverAddition.checkButton));
            QCOMPARE(support::windows().cleverAddition.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis ist richtig"));
        }));
    }

    // Every tile is drawn anew: a one-digit number leaves nothing of the
    // three-digit number that stood on the tile before.
    void newNumberWipesTheOldOne() {
        QVERIFY(support::chooseDifficulty(1000));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            newTask({99, 4, 99, 4, 999, 0, 1, 2, 3, 4});
            QCOMPARE(asList(tileValues()), (QList<int>{994, 986, 994, 986, 999}));
        }));
        QVERIFY(support::chooseDifficulty(20));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            newTask({1, 4, 1, 4, 6, 0, 1, 2, 3, 4});
            QCOMPARE(asList(tileValues()), (QList<int>{14, 6, 14, 6, 6}));
            const PaintCanvas& canvas = support::windows().cleverAddition.tiles[1]->canvas();
            bool digit = false;
            for (int y = 1; y < 49; ++y) {
                for (int x = 1; x < 54; ++x) {
                    const bool black = canvas.pixel(x, y) != QColor(Qt::white);
                    if (x >= 30)
                        QVERIFY2(!black, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                    digit = digit || black;
                }
            }
            QVERIFY(digit);
            QCOMPARE(canvas.pixel(54, 0), QColor(Qt::black));
            QCOMPARE(canvas.pixel(0, 49), QColor(Qt::black));
        }));
    }

    // Dragging with the left button moves the tile by the pointer's offset,
    // however the pointer gets there, even out of the window.
    void leftDragMovesTheTile_data() {
        // clang-format off
        QTest::addColumn<int>("tile");
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QList<QPoint>>("steps");
        QTest::newRow("one step") << 0 << QPoint(10, 10) << QList<QPoint>{QPoint(30, 80)};
        QTest::newRow("into the first bracket")
            << 3 << QPoint(27, 25)
            << QList<QPoint>{QPoint(-40, 20), QPoint(-60, 30), QPoint(-73, 17)};
        QTest::newRow("back and forth")
            << 4 << QPoint(54, 49)
            << QList<QPoint>{QPoint(3, 0), QPoint(0, -3), QPoint(-10, 7), QPoint(7, -4)};
        QTest::newRow("out of the window")
            << 2 << QPoint(1, 1) << QList<QPoint>{QPoint(-300, -100), QPoint(-100, -60)};
        // clang-format on
    }
    void leftDragMovesTheTile() {
        QFETCH(int, tile);
        QFETCH(QPoint, grab);
        QFETCH(QList<QPoint>, steps);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            newTask({});
            QPoint offset;
            for (const QPoint& step : steps)
                offset += step;
            const Numbers before = tileValues();
            drag(support::windows().cleverAddition.tiles[tile], Qt::LeftButton, grab, steps);
            QCOMPARE(support::windows().cleverAddition.tiles[tile]->pos(),
                     NumberTile::homePosition(tile) + offset);
            for (int other = 0; other < 5; ++other)
                if (other != tile)
                    QCOMPARE(support::windows().cleverAddition.tiles[other]->pos(),
                             NumberTile::homePosition(other));
            QCOMPARE(asList(tileValues()), asList(before));
        }));
    }

    // Each tile goes into its gap of ( _ + _ ) + ( _ + _ ) + _, once with the
    // mouse and once with the keyboard alone: Tab to the tiles, arrow keys,
    // Enter or Space, Tab to the sum and to "&Prüfen". Both ways end with the
    // same places, names, verdict, counts and error list.
    void keyboardSolvesLikeTheMouse_data() {
        // clang-format off
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("typed");
        QTest::newRow("mouse, right") << false << "177";
        QTest::newRow("keyboard, right") << true << "177";
        QTest::newRow("mouse, wrong") << false << "167";
        QTest::newRow("keyboard, wrong") << true << "167";
        // clang-format on
    }
    void keyboardSolvesLikeTheMouse() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(bool, keyboard);
        QFETCH(QString, typed);
        const QPoint offsets[5] = {{40, 65}, {65, 65}, {140, 65}, {160, 65}, {225, 65}};
        const QString places[5] = {
            QStringLiteral("Zahl 33, in der ersten Klammer links"),
            QStringLiteral("Zahl 27, in der ersten Klammer rechts"),
            QStringLiteral("Zahl 52, in der zweiten Klammer links"),
            QStringLiteral("Zahl 48, in der zweiten Klammer rechts"),
            QStringLiteral("Zahl 17, hinter den Klammern"),
        };
        QVERIFY(support::chooseDifficulty(100));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            newTask(exampleTask);
            support::windows().cleverAddition.firstBracketSumEdit->setFocus(Qt::OtherFocusReason);
            const support::Record before = support::record(3);
            const QStringList lines = support::errorLines();
            if (keyboard) {
                // Shift+Tab from the first field goes back to the last tile.
                for (int i = 0; i < 5; ++i)
                    support::key(Qt::Key_Backtab, Qt::ShiftModifier);
                for (int i = 0; i < 5; ++i) {
                    QCOMPARE(QApplication::focusWidget(),
                             support::windows().cleverAddition.tiles[i]);
                    carryByKeys(offsets[i], i % 2 ? Qt::Key_Space : Qt::Key_Return);
                    QVERIFY(!support::windows().cleverAddition.tiles[i]->dragging);
                    support::key(Qt::Key_Tab);
                }
                QCOMPARE(QApplication::focusWidget(),
                         support::windows().cleverAddition.firstBracketSumEdit);
                for (int i = 0; i < 5; ++i)
                    support::key(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), support::windows().cleverAddition.totalEdit);
                QTest::keyClicks(support::windows().cleverAddition.totalEdit, typed);
                support::key(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(),
                         support::windows().cleverAddition.checkButton);
                support::key(Qt::Key_Space);
            } else {
                for (int i = 0; i < 5; ++i)
                    drag(support::windows().cleverAddition.tiles[i], Qt::LeftButton, QPoint(27, 25),
                         {offsets[i]});
                support::typeInto(support::windows().cleverAddition.totalEdit, typed);
                QVERIFY(support::click(support::windows().cleverAddition.checkButton));
            }
            for (int i = 0; i < 5; ++i) {
                QCOMPARE(support::windows().cleverAddition.tiles[i]->pos(),
                         NumberTile::homePosition(i) + offsets[i]);
                QCOMPARE(support::windows().cleverAddition.tiles[i]->accessibleName(), places[i]);
            }
            QCOMPARE(asList(tileValues()), (QList<int>{33, 27, 52, 48, 17}));
            const bool right = typed == QStringLiteral("177");
            QCOMPARE(support::windows().cleverAddition.verdictLabel->text(),
                     right ? QStringLiteral("Das Ergebnis ist richtig")
                           : QStringLiteral("Das Ergebnis ist falsch"));
            const support::Record after = support::record(3);
            QCOMPARE(after.total, before.total);
            QCOMPARE(after.right, before.right + (right ? 1 : 0));
            QCOMPARE(after.wrong, before.wrong + (right ? 0 : 1));
            QStringList expected = lines;
            if (!right)
                expected << exampleNumbers + "  Falsch: 167   Richtig: 177";
            QCOMPARE(support::errorLines(), expected);
            QVERIFY(support::windows().cleverAddition.newTaskButton->isVisible());
        }));
    }

    // The tile's name follows it wherever the mouse puts it.
    void nameTellsThePlace_data() {
        // clang-format off
        QTest::addColumn<int>("tile");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QString>("place");
        QTest::newRow("along the start row") << 0 << QPoint(20, 0) << "oben in der Startreihe";
        QTest::newRow("first bracket, left") << 0 << QPoint(40, 70) << "in der ersten Klammer links";
        QTest::newRow("just above the brackets") << 0 << QPoint(40, 30) << "frei im Fenster";
        QTest::newRow("second bracket, right, low")
            << 1 << QPoint(300, 100) << "in der zweiten Klammer rechts";
        QTest::newRow("on the plus between the brackets") << 3 << QPoint(0, 70) << "frei im Fenster";
        QTest::newRow("after the brackets") << 4 << QPoint(230, 60) << "hinter den Klammern";
        QTest::newRow("beside the buttons") << 2 << QPoint(-100, 420) << "frei im Fenster";
        QTest::newRow("out of the window")
            << 2 << QPoint(-250, -100) << QString::fromUtf8("außerhalb des Fensters");
        // clang-format on
    }
    void nameTellsThePlace() {
        QFETCH(int, tile);
        QFETCH(QPoint, offset);
        QFETCH(QString, place);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            newTask({});
            NumberTile* numberTile = support::windows().cleverAddition.tiles[tile];
            drag(numberTile, Qt::LeftButton, QPoint(10, 10), {offset});
            QCOMPARE(numberTile->accessibleName(),
                     QStringLiteral("Zahl %1, %2").arg(numberTile->value).arg(place));
            QVERIFY(support::click(support::windows().cleverAddition.checkButton));
            QVERIFY(support::click(support::windows().cleverAddition.newTaskButton));
            QCOMPARE(numberTile->accessibleName(),
                     QStringLiteral("Zahl %1, oben in der Startreihe").arg(numberTile->value));
        }));
    }

    // The keys never push a tile out of the window; a tile the mouse left
    // outside comes back with them. Leaving a tile with Tab puts it down.
    void keysKeepTheTileInTheWindow() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            newTask({});
            NumberTile* tile = support::windows().cleverAddition.tiles[0];
            tile->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < 4; ++i)
                support::key(Qt::Key_Up, Qt::ShiftModifier);
            support::key(Qt::Key_Left, Qt::ShiftModifier);
            support::key(Qt::Key_Left, Qt::ShiftModifier);
            support::key(Qt::Key_Left);
            QCOMPARE(tile->pos(), QPoint(0, 0));
            QVERIFY(tile->dragging);
            // Tab lets go of it, so a later mouse move cannot take it along.
            support::key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), support::windows().cleverAddition.tiles[1]);
            QVERIFY(!tile->dragging);
            QCOMPARE(tile->accessibleName(),
                     QStringLiteral("Zahl %1, frei im Fenster").arg(tile->value));

            drag(tile, Qt::LeftButton, QPoint(5, 5), {QPoint(-40, -30)});
            QCOMPARE(tile->pos(), QPoint(-40, -30));
            tile->setFocus(Qt::TabFocusReason);
            support::key(Qt::Key_Left); // no further out
            QCOMPARE(tile->pos(), QPoint(-40, -30));
            support::key(Qt::Key_Right, Qt::ShiftModifier);
            support::key(Qt::Key_Down);
            QCOMPARE(tile->pos(), QPoint(-15, -25));
            support::key(Qt::Key_Space);
            QVERIFY(!tile->dragging);

            // Space on a tile that is not carried is a click in place.
            support::windows().cleverAddition.tiles[4]->setFocus(Qt::TabFocusReason);
            support::key(Qt::Key_Space);
            QCOMPARE(support::windows().cleverAddition.tiles[4]->pos(),
                     NumberTile::homePosition(4));
            QVERIFY(!support::windows().cleverAddition.tiles[4]->dragging);
            support::key(Qt::Key_Down, Qt::ShiftModifier);
            support::key(Qt::Key_Right, Qt::ShiftModifier);
            support::key(Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(support::windows().cleverAddition.tiles[4]->pos(),
                     NumberTile::homePosition(4) + QPoint(25, 25));
        }));
    }

    void keyStep_data() {
        // clang-format off
        QTest::addColumn<QRect>("tile");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("inside") << QRect(50, 50, 55, 50) << QPoint(25, -5) << QPoint(25, -5);
        QTest::newRow("stops at the left edge") << QRect(3, 50, 55, 50) << QPoint(-5, 0) << QPoint(-3, 0);
        QTest::newRow("stops at the bottom edge") << QRect(50, 490, 55, 50) << QPoint(0, 25) << QPoint(0, 10);
        QTest::newRow("at the right edge") << QRect(652, 0, 55, 50) << QPoint(5, -5) << QPoint(0, 0);
        QTest::newRow("outside, coming back") << QRect(-40, 600, 55, 50) << QPoint(5, -25) << QPoint(5, -25);
        QTest::newRow("outside, going further") << QRect(-40, 600, 55, 50) << QPoint(-5, 5) << QPoint(0, 0);
        // clang-format on
    }
    void keyStep() {
        QFETCH(QRect, tile);
        QFETCH(QPoint, by);
        QFETCH(QPoint, step);
        QCOMPARE(cleveraddition::keyStep(tile, by, keyStepWindow), step);
    }

    // The tile with the keyboard focus wears a frame in the highlight colour;
    // the card's own picture stays as drawn.
    void focusFrame() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            NumberTile* tile = support::windows().cleverAddition.tiles[2];
            const QColor highlight = tile->palette().color(QPalette::Active, QPalette::Highlight);
            support::windows().cleverAddition.firstBracketSumEdit->setFocus(Qt::OtherFocusReason);
            QImage plain = tile->grab().toImage();
            QCOMPARE(plain.pixelColor(1, 1), QColor(Qt::white));
            QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::black));
            tile->setFocus(Qt::TabFocusReason);
            const QImage framed = tile->grab().toImage();
            for (const QPoint p : {QPoint(0, 0), QPoint(2, 25), QPoint(27, 49), QPoint(54, 1)})
                QCOMPARE(framed.pixelColor(p), highlight);
            QCOMPARE(framed.pixelColor(3, 3), QColor(Qt::white));
            QCOMPARE(tile->canvas().pixel(1, 1), QColor(Qt::white));
        }));
    }

    // A window closed with the focus on a tile opens again on the first
    // working field, as it first opened: no tile wears the keyboard's frame
    // for a pupil who came back with the mouse.
    void reopensOnTheFirstField() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            support::windows().cleverAddition.firstBracketSumEdit->setFocus(Qt::OtherFocusReason);
            support::key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), support::windows().cleverAddition.tiles[4]);
        }));
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            QCOMPARE(QApplication::focusWidget(),
                     support::windows().cleverAddition.firstBracketSumEdit);
        }));
    }

    // A tile tells its keys: in its description always, in a tooltip while it
    // has the focus, shown as Tab brings the pupil there and put out of the
    // way by the first key that carries the tile.
    void tilesTellTheirKeys() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            for (NumberTile* tile : support::windows().cleverAddition.tiles) {
                QVERIFY(tile->accessibleDescription().endsWith(
                    QStringLiteral("Pfeiltasten schieben das Kärtchen, mit Umschalttaste "
                                   "schneller. Eingabe- oder Leertaste legt es ab.")));
                QVERIFY(tile->toolTip().isEmpty());
            }
            support::windows().cleverAddition.firstBracketSumEdit->setFocus(Qt::OtherFocusReason);
            support::key(Qt::Key_Backtab, Qt::ShiftModifier);
            NumberTile* last = support::windows().cleverAddition.tiles[4];
            QCOMPARE(QApplication::focusWidget(), last);
            QCOMPARE(last->toolTip(), NumberTile::keys());
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), NumberTile::keys());
            // carried away from the tooltip, which goes out of its way
            support::key(Qt::Key_Down);
            QTRY_VERIFY(!QToolTip::isVisible());
            QCOMPARE(last->toolTip(), NumberTile::keys());
            support::key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(),
                     support::windows().cleverAddition.firstBracketSumEdit);
            QVERIFY(last->toolTip().isEmpty());
        }));
    }

    // The right button does not pick a tile up, not even right after a drag
    // with the left one.
    void rightDragDoesNotMove() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            newTask({});
            drag(support::windows().cleverAddition.tiles[1], Qt::RightButton, QPoint(20, 20),
                 {QPoint(50, 60), QPoint(10, 10)});
            QCOMPARE(support::windows().cleverAddition.tiles[1]->pos(),
                     NumberTile::homePosition(1));
            drag(support::windows().cleverAddition.tiles[2], Qt::LeftButton, QPoint(20, 20),
                 {QPoint(15, 70)});
            QCOMPARE(support::windows().cleverAddition.tiles[2]->pos(),
                     NumberTile::homePosition(2) + QPoint(15, 70));
            drag(support::windows().cleverAddition.tiles[2], Qt::RightButton, QPoint(20, 20),
                 {QPoint(50, 60)});
            QCOMPARE(support::windows().cleverAddition.tiles[2]->pos(),
                     NumberTile::homePosition(2) + QPoint(15, 70));
        }));
    }

    // Closing and reopening keeps the task, where the tiles lie, the working
    // fields and the verdict; the menu command counts nothing.
    void reopeningKeepsEverything() {
        Numbers values{};
        QPoint moved;
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            newTask({});
            drag(support::windows().cleverAddition.tiles[0], Qt::LeftButton, QPoint(10, 10),
                 {QPoint(40, 70)});
            moved = support::windows().cleverAddition.tiles[0]->pos();
            support::typeInto(support::windows().cleverAddition.firstBracketSumEdit,
                              QStringLiteral("60"));
            support::typeInto(support::windows().cleverAddition.totalEdit, QStringLiteral("1"));
            QVERIFY(support::click(support::windows().cleverAddition.checkButton));
            values = tileValues();
            QVERIFY(support::click(support::windows().cleverAddition.closeButton));
            QVERIFY(!support::windows().cleverAddition.isVisible());
        }));
        const int total = support::score(1, 3);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog*) {
            QCOMPARE(asList(tileValues()), asList(values));
            QCOMPARE(support::windows().cleverAddition.tiles[0]->pos(), moved);
            QCOMPARE(support::windows().cleverAddition.firstBracketSumEdit->text(),
                     QStringLiteral("60"));
            QCOMPARE(support::windows().cleverAddition.totalEdit->text(), QStringLiteral("1"));
            QCOMPARE(support::windows().cleverAddition.verdictLabel->text(),
                     QStringLiteral("Das Ergebnis ist falsch"));
            QVERIFY(support::windows().cleverAddition.newTaskButton->isVisible());
            QVERIFY(!support::windows().cleverAddition.checkButton->isVisible());
        }));
        QCOMPARE(support::score(1, 3), total);
    }
};

QTEST_MAIN(TestClever)
#include "test_clever.moc"
