// SPDX-License-Identifier: GPL-3.0-or-later
// How smooth the set square turns and moves on the geometry board: the cost of
// one redraw (drawing, and drawing plus showing it over the board) and
// of one step of dragging it by its handle, each against a frame of 16 ms.
// Both go through the board window's own handlers.

#include "geometry/geometryboardwindow.h"
#include "geometry/setsquare.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr double frameMs = 16.0;

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall-clock time is what the pupil waits for, but on a machine shared with
// other work it also counts the time others had the processors; the
// processor time of this program (all its threads) is the cost itself.
void measure(const char* what, const char* row, int runs, const std::function<void(int)>& step) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpuStart = cpuMs();
        timer.start();
        step(i);
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(cpuMs() - cpuStart);
    }
    const double w = median(wall);
    const double c = median(cpu);
    std::printf("%s\n  median %.3f ms wall clock (%.2f ms under a frame of %.0f ms, %.0f%% of it)\n"
                "  median %.3f ms processor time (%.2f ms under a frame, %.0f%% of it)\n",
                what, w, frameMs - w, frameMs, 100.0 * w / frameMs, c, frameMs - c,
                100.0 * c / frameMs);
    // One row of the table scripts/bench.sh prints.
    std::printf("ROW|set square: %s (wall / processor)|%.2f ms / %.2f ms\n", row, w, c);
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    const QPointF global = widget->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    GeometryBoardWindow board;
    board.setUp(boardtasks::Task::Axis);
    board.show();
    board.setSquareButton->click();
    QApplication::processEvents();

    // A full turn by default; fewer for a run under a profiler.
    const int runs = argc >= 2 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 361;

    measure("One redraw, drawing only:", "one redraw, drawing only", runs, [&](int i) {
        board.setSquare->angle = i % 361;
        board.setSquare->redraw();
    });
    // Turned through the spin edit and shown as a synchronous repaint of what
    // changed on the screen, so the figure does not depend on when the
    // platform schedules its frames.
    measure("One turn by the spin edit, redrawn and shown over the board:",
            "one turn by the spin edit, redrawn and shown over the board", runs, [&](int i) {
                board.setSquareAngleSpinBox->setValue(i % 361);
                board.setSquare->repaint();
            });

    board.setSquareAngleSpinBox->setValue(45);
    QApplication::processEvents();
    // Back and forth along a diagonal, 3 pixels a step, as a hand moves; the
    // handle reports each step in its own pixels, relative to where it was
    // grabbed.
    const QPoint grab(10, 10);
    sendMouse(board.setSquareHandle, QEvent::MouseButtonPress, grab, Qt::LeftButton,
              Qt::LeftButton);
    measure(
        "One handle drag step, handle and set square moved and shown:",
        "one handle drag step, handle and set square moved and shown", runs, [&](int i) {
            const int d = (i / 60) % 2 == 0 ? 3 : -3;
            const QRect before = board.setSquare->geometry() | board.setSquareHandle->geometry();
            sendMouse(board.setSquareHandle, QEvent::MouseMove, grab + QPoint(d, d), Qt::NoButton,
                      Qt::LeftButton);
            board.repaint(before | board.setSquare->geometry() | board.setSquareHandle->geometry());
        });
    sendMouse(board.setSquareHandle, QEvent::MouseButtonRelease, grab, Qt::LeftButton,
              Qt::NoButton);
    std::printf("  (handle moved from 315, 325 to %d, %d; set square at %d, %d)\n",
                board.setSquareHandle->x(), board.setSquareHandle->y(), board.setSquare->x(),
                board.setSquare->y());
    return 0;
}
