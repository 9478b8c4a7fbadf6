// How smooth the set square turns and moves: the cost of one Geobild redraw
// (drawing plus showing it over the board) and of one step of dragging it by
// its handle, each against a frame of 16 ms.

#include "geometry/geodrei.h"
#include "toolkit/tshape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <cstdio>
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
void measure(const char* what, int runs, const std::function<void(int)>& step) {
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
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    // The board window's arrangement: a drawn-on board, the handle and the set
    // square over both.
    QWidget window;
    window.resize(842, 687);
    auto* board = new TImage(&window);
    board->setGeometry(4, 8, 832, 555);
    board->Canvas().Fill(Qt::white);
    board->Canvas().Pen.Color = QColor(0, 128, 0);
    for (int x = 0; x < 832; x += 30)
        board->Canvas().Line(x, 0, 832 - x, 555);
    auto* handle = new TShape(&window);
    handle->setGeometry(315, 325, 20, 20);
    auto* geo = new TGeo(&window);
    Geoerzeugen(geo);
    window.show();
    QApplication::processEvents();

    constexpr int runs = 361;

    measure("One Geobild redraw, drawing only:", runs, [&](int i) {
        geo->Dw = i % 361;
        geo->Geobild();
    });
    // Shown as a synchronous repaint of what changed on the screen, so the
    // figure does not depend on when the platform schedules its frames.
    measure("One Geobild redraw, drawn and shown over the board:", runs, [&](int i) {
        geo->Dw = i % 361;
        geo->Geobild();
        geo->repaint();
    });

    geo->Dw = 45;
    geo->Geobild();
    QApplication::processEvents();
    // Back and forth along a diagonal, 3 pixels a step, as a hand moves.
    measure("One handle drag step, handle and set square moved and shown:", runs, [&](int i) {
        const int d = (i / 60) % 2 == 0 ? 3 : -3;
        const QRect before = geo->geometry() | handle->geometry();
        handle->move(handle->x() + d, handle->y() + d);
        geo->move(handle->x() - 290, handle->y() - 300);
        window.repaint(before | geo->geometry() | handle->geometry());
    });
    return 0;
}
