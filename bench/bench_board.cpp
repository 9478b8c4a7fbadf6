// SPDX-License-Identifier: GPL-3.0-or-later
// What the geometry board costs: a new task plus "Prüfen" for each of the
// seven tasks, and one stroke of the pupil. Prints microseconds per operation,
// once for the drawing on the board's bitmap alone and once including the
// repaint of the shown window that the pupil waits for.

#include "geometry/angles.h"
#include "geometry/boardtasks.h"
#include "geometry/geometryboardwindow.h"
#include "runtime/random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <cstdio>
#include <functional>

namespace {

constexpr int Rounds = 300;

struct Cost {
    double drawing;
    double withRepaint;
};

Cost microsecondsPer(const std::function<void()>& operation) {
    operation(); // warm up: the bitmap and the fonts exist from here on
    QApplication::processEvents();
    Cost cost{};
    for (bool repaint : {false, true}) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Rounds; ++i) {
            operation();
            if (repaint)
                QApplication::processEvents();
        }
        (repaint ? cost.withRepaint : cost.drawing) = timer.nsecsElapsed() / 1000.0 / Rounds;
        QApplication::processEvents();
    }
    return cost;
}

void print(const char* what, Cost cost) {
    std::printf("%-28s %10.1f %14.1f\n", what, cost.drawing, cost.withRepaint);
    // One row of the table scripts/bench.sh prints.
    std::printf("ROW|board: %s (drawing / with repaint)|%.0f us / %.0f us\n", what, cost.drawing,
                cost.withRepaint);
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void strokeOn(GeometryBoardWindow& board) {
    sendMouse(board.boardSurface, QEvent::MouseButtonPress, QPoint(120, 480));
    sendMouse(board.boardSurface, QEvent::MouseButtonRelease, QPoint(610, 95));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GeometryBoardWindow board;
    board.show();
    seedRandomFromClock();

    using boardtasks::Task;
    struct Measured {
        Task task;
        std::function<void()> check;
    };
    const auto checkReflection = [&] { board.onCheckReflection(); };
    const Measured tasks[] = {
        {Task::Axis, checkReflection},
        {Task::Point, checkReflection},
        {Task::FindLine, checkReflection},
        {Task::FindPoint, checkReflection},
        {Task::Angles, [&] { board.onAngleAnswer(angles::AngleType::Right); }},
        {Task::Cuboid, [&] { board.onCheckCuboid(); }},
        {Task::Lines, nullptr},
    };
    std::printf("%-28s %10s %14s\n", "us per operation", "drawing", "with repaint");
    for (const Measured& task : tasks) {
        board.setUp(task.task);
        print(boardtasks::captionOf(task.task).toUtf8().constData(), microsecondsPer([&] {
                  board.newTask();
                  if (task.check)
                      task.check();
              }));
    }

    board.setUp(boardtasks::Task::Cuboid);
    print("stroke, solid line button", microsecondsPer([&] {
              board.onSolidLine();
              strokeOn(board);
          }));
    board.setUp(boardtasks::Task::Axis);
    board.dottedLineToolRadioButton->setChecked(true);
    print("stroke, dotted radio tool", microsecondsPer([&] { strokeOn(board); }));
    return 0;
}
