// SPDX-License-Identifier: GPL-3.0-or-later
// How much one step of dragging a number tile costs: the tile's move handler
// repositions it, then the window repaints what changed, as it does between
// two mouse events. Prints the mean and the slowest step.

#include "drills/arithmetic/cleveradditionwindow.h"
#include "drills/arithmetic/numbertile.h"
#include "shell/mainwindow.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void send(NumberTile* tile, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, at, tile->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(tile, &event);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow program;
    CleverAdditionWindow& window = program.windows().cleverAddition;
    window.show();
    QApplication::processEvents();

    NumberTile* tile = window.tiles[0];
    const QPoint grab(20, 20);
    send(tile, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);

    // A pointer sweeping over the bracket pattern and back, three pixels a step.
    const int steps = 4000;
    std::vector<double> micros;
    micros.reserve(steps);
    QPoint pointer = tile->mapToParent(grab);
    QElapsedTimer clock;
    for (int i = 0; i < steps; ++i) {
        const int phase = i % 400;
        pointer += phase < 200 ? QPoint(3, 1) : QPoint(-3, -1);
        clock.start();
        send(tile, QEvent::MouseMove, pointer - tile->pos(), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        micros.push_back(clock.nsecsElapsed() / 1000.0);
    }
    send(tile, QEvent::MouseButtonRelease, pointer - tile->pos(), Qt::LeftButton, Qt::NoButton);

    double total = 0;
    for (const double m : micros)
        total += m;
    std::sort(micros.begin(), micros.end());
    std::printf("tile drag, one move step (reposition + repaint), %d steps on %s:\n", steps,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  mean %.1f us, median %.1f us, 99th percentile %.1f us, slowest %.1f us\n",
                total / steps, micros[steps / 2], micros[steps * 99 / 100], micros.back());
    // One row of the table scripts/bench.sh prints.
    std::printf("ROW|tile drag, one move step (median / 99th percentile)|%.0f us / %.0f us\n",
                micros[steps / 2], micros[steps * 99 / 100]);
    return 0;
}
