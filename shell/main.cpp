// SPDX-License-Identifier: GPL-3.0-or-later
// Zifferion: a maths trainer for pupils of school years 5 and 6.

#include "shell/display.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    std::unique_ptr<DisplayHold> display = reachDisplay();
    if (!display)
        return 1;
    QApplication app(argc, argv);
    display.reset();
    // The windows go before the application object does.
    const std::unique_ptr<MainWindow> window = startProgram(app);
    return QApplication::exec();
}
