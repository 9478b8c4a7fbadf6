// Start-up time and memory: from process start to the main window's first
// frame with all thirteen windows created, against an empty Qt Widgets window
// measured in the same run; and the peak resident memory of each.
//
//   bench_startup [runs]            driver: prints the table
//   bench_startup --child program   one start-up of the trainer
//   bench_startup --child empty     one start-up of an empty window
//
// The platform is whatever QT_QPA_PLATFORM / DISPLAY say (offscreen or an
// X server such as Xvfb).

#include "shell/forms.h"
#include "shell/startup.h"
#include "shell/unit1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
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

// Prints the clock when the watched window paints for the first time, then
// ends the event loop.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            std::printf("%.3f\n", monotonicMs());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool m_seen = false;
};

int child(int argc, char* argv[], bool program) {
    QApplication app(argc, argv);
    FirstFrame watcher;
    if (program) {
        StartProgram(app);
        Form1->installEventFilter(&watcher);
        Form1->update();
        const int result = QApplication::exec();
        DestroyForms();
        return result;
    }
    QWidget empty;
    empty.resize(839, 506);
    empty.installEventFilter(&watcher);
    empty.show();
    return QApplication::exec();
}

struct Run {
    double ms;
    long peakKb;
};

// Starts this program as a child and returns the time from fork to its first
// frame and its peak resident memory.
Run measure(const char* self, const char* kind) {
    int out[2];
    if (pipe(out) != 0)
        return {-1, -1};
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
    const double frame = text.empty() ? -1 : std::stod(text);
    return {frame < 0 ? -1 : frame - start, usage.ru_maxrss};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, std::strcmp(argv[2], "program") == 0);

    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<double> programMs, emptyMs, programKb, emptyKb;
    // Alternate the two so that a busy moment of the machine hits both alike.
    for (int i = 0; i < runs; ++i) {
        const Run e = measure(argv[0], "empty");
        const Run p = measure(argv[0], "program");
        emptyMs.push_back(e.ms);
        emptyKb.push_back(static_cast<double>(e.peakKb));
        programMs.push_back(p.ms);
        programKb.push_back(static_cast<double>(p.peakKb));
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("platform: %s, %d runs each, medians\n", platform ? platform : "default", runs);
    std::printf("%-34s %12s %16s\n", "", "first frame", "peak resident");
    std::printf("%-34s %9.1f ms %13.1f MB\n", "empty Qt Widgets window", median(emptyMs),
                median(emptyKb) / 1024.0);
    std::printf("%-34s %9.1f ms %13.1f MB\n", "Zifferion, all 13 windows created",
                median(programMs), median(programKb) / 1024.0);
    std::printf("%-34s %9.2f x\n", "ratio (target at most 1.3)",
                median(programMs) / median(emptyMs));
    // Rows of the table scripts/bench.sh prints.
    const char* name = platform ? platform : "default";
    std::printf("ROW|start-up to first frame, empty Qt window (%s)|%.1f ms\n", name,
                median(emptyMs));
    std::printf("ROW|start-up to first frame, Zifferion with 13 windows (%s)|%.1f ms (%.2f x)\n",
                name, median(programMs), median(programMs) / median(emptyMs));
    std::printf("ROW|peak resident memory after start-up (%s)|%.1f MB\n", name,
                median(programKb) / 1024.0);
    return 0;
}
