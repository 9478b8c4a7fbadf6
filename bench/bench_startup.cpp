// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and memory: from process start to the main window's first
// frame, and on until all thirteen windows are built, against the cheapest Qt
// program with a menu - an empty 640 x 400 main window whose menu bar has one
// item - measured in the same run, alternating; and the peak resident memory
// of each, taken once start-up has finished.
// A bare widget that never draws text is measured too: it shows what loading
// the fonts costs every program with a menu.
//
//   bench_startup [runs]            driver: prints the table
//   bench_startup --child program   one start-up of the trainer
//   bench_startup --child menubar   one start-up of the empty main window with a menu
//   bench_startup --child bare      one start-up of a bare widget
//
// The platform is whatever QT_QPA_PLATFORM / DISPLAY say (offscreen or an
// X server such as Xvfb).

#include "shell/mainwindow.h"
#include "shell/startup.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Prints the clock when the watched window paints for the first time, and
// again once start-up has finished (the program builds its other windows
// right after that frame), then ends the event loop.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<bool()> finished) : m_finished(std::move(finished)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            print();
            auto* poll = new QTimer(this);
            connect(poll, &QTimer::timeout, this, [this] {
                if (!m_finished())
                    return;
                print();
                QApplication::quit();
            });
            poll->start(0);
        }
        return false;
    }

private:
    static void print() {
        std::printf("%s\n", QByteArray::number(monotonicMs(), 'f', 3).constData());
        std::fflush(stdout);
    }

    std::function<bool()> m_finished;
    bool m_seen = false;
};

int child(int argc, char* argv[], const char* kind) {
    QApplication app(argc, argv);
    if (std::strcmp(kind, "program") == 0) {
        MainWindow* main = nullptr;
        FirstFrame watcher([&main] { return main && main->hasWindows(); });
        const std::unique_ptr<MainWindow> window = startProgram(app);
        main = window.get();
        main->installEventFilter(&watcher);
        main->update();
        return QApplication::exec();
    }
    FirstFrame watcher([] { return true; });
    if (std::strcmp(kind, "menubar") == 0) {
        QMainWindow window;
        window.resize(640, 400);
        window.menuBar()->addMenu(QStringLiteral("&Datei"));
        window.installEventFilter(&watcher);
        window.show();
        return QApplication::exec();
    }
    QWidget bare;
    bare.resize(839, 506);
    bare.installEventFilter(&watcher);
    bare.show();
    return QApplication::exec();
}

struct Run {
    double ms;
    double readyMs;
    long peakKb;
};

// Starts this program as a child and returns the time from fork to its first
// frame, the time until its start-up has finished, and its peak resident
// memory.
Run measure(const char* self, const char* kind) {
    int out[2];
    if (pipe(out) != 0)
        return {-1, -1, -1};
    const double start = monotonicMs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl(self, self, "--child", kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[128];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0)
        text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const QList<QByteArray> clocks = QByteArray::fromStdString(text).trimmed().split('\n');
    bool frameOk = false;
    bool readyOk = false;
    const double frame = clocks.value(0).trimmed().toDouble(&frameOk);
    const double ready = clocks.value(1).trimmed().toDouble(&readyOk);
    if (!frameOk || !readyOk)
        return {-1, -1, usage.ru_maxrss};
    return {frame - start, ready - start, usage.ru_maxrss};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, argv[2]);

    const int runs = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    const char* kinds[] = {"bare", "menubar", "program"};
    std::vector<double> ms[3], readyMs[3], kb[3];
    // Alternate the three so that a busy moment of the machine hits all alike.
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < 3; ++k) {
            const Run r = measure(argv[0], kinds[k]);
            ms[k].push_back(r.ms);
            readyMs[k].push_back(r.readyMs);
            kb[k].push_back(static_cast<double>(r.peakKb));
        }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* name = platform ? platform : "default";
    const double floorMs = median(ms[1]);
    const double programMs = median(ms[2]);
    std::printf("platform: %s, %d runs each, alternating, medians\n", name, runs);
    std::printf("%-44s %12s %12s %16s\n", "", "first frame", "all windows", "peak resident");
    const char* labels[] = {"bare QWidget, never draws text",
                            "empty QMainWindow, one-item menu bar (floor)", "Zifferion"};
    for (int k = 0; k < 3; ++k)
        std::printf("%-44s %9.1f ms %9.1f ms %13.1f MB\n", labels[k], median(ms[k]),
                    median(readyMs[k]), median(kb[k]) / 1024.0);
    std::printf("%-44s %9.2f x %9.2f x\n", "ratio to the floor (target at most 1.3)",
                programMs / floorMs, median(readyMs[2]) / floorMs);
    // Rows of the table scripts/bench.sh prints.
    std::printf("ROW|start-up to first frame, bare QWidget without text (%s)|%.1f ms\n", name,
                median(ms[0]));
    std::printf("ROW|start-up to first frame, empty QMainWindow with a one-item menu bar (%s)|%.1f "
                "ms\n",
                name, floorMs);
    std::printf("ROW|start-up to first frame, Zifferion (%s)|%.1f ms (%.2f x the menu-bar floor)\n",
                name, programMs, programMs / floorMs);
    std::printf("ROW|start-up until all 13 windows are built, Zifferion (%s)|%.1f ms (%.2f x the "
                "menu-bar floor)\n",
                name, median(readyMs[2]), median(readyMs[2]) / floorMs);
    std::printf("ROW|peak resident memory after start-up (%s)|%.1f MB\n", name,
                median(kb[2]) / 1024.0);
    return 0;
}
