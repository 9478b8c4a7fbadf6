// SPDX-License-Identifier: GPL-3.0-or-later
// Zifferion: a maths trainer for pupils of school years 5 and 6.

#include "shell/startup.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Qt aborts with a long message when it finds no display or cannot reach the
// one DISPLAY names; say it in one line instead. A platform chosen through
// QT_QPA_PLATFORM other than X, or a Wayland session, speaks for itself.
bool displayNamed() {
    if (isSet("QT_QPA_PLATFORM"))
        return true;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

bool usesX() {
    if (isSet("QT_QPA_PLATFORM"))
        return std::strncmp(std::getenv("QT_QPA_PLATFORM"), "xcb", 3) == 0;
    return !isSet("WAYLAND_DISPLAY");
}

// One short connection to the X display tells whether it can be reached.
// It stays open until Qt has its own: an X server whose last client leaves
// starts afresh and turns away whoever connects in that moment.
class DisplayProbe {
public:
    DisplayProbe() : connection(usesX() ? xcb_connect(nullptr, nullptr) : nullptr) {}
    ~DisplayProbe() {
        if (connection)
            xcb_disconnect(connection);
    }
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    bool reached() const { return !connection || xcb_connection_has_error(connection) == 0; }

private:
    xcb_connection_t* connection;
};

} // namespace

int main(int argc, char* argv[]) {
    auto probe = displayNamed() ? std::make_unique<DisplayProbe>() : nullptr;
    if (!probe || !probe->reached()) {
        std::fputs("zifferion: Keine grafische Oberfläche erreichbar (DISPLAY und WAYLAND_DISPLAY "
                   "nennen keine laufende Anzeige).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    probe.reset();
    StartProgram(app);
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
