// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace {

// The variable's value, or null when it is unset or empty.
const char* environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// One short connection tells whether a Wayland compositor listens where
// WAYLAND_DISPLAY points: a socket in XDG_RUNTIME_DIR, or an absolute path.
bool waylandReached() {
    const char* display = environmentValue("WAYLAND_DISPLAY");
    if (!display)
        return false;
    std::string path = display;
    if (path.front() != '/') {
        const char* runtime = environmentValue("XDG_RUNTIME_DIR");
        if (!runtime)
            return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return reached;
}

// One short connection to the X display tells whether it can be reached.
// It stays open until Qt has its own: an X server whose last client leaves
// starts afresh and turns away whoever connects in that moment.
class XProbe {
public:
    XProbe() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XProbe() { xcb_disconnect(m_connection); }
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    bool reached() const { return xcb_connection_has_error(m_connection) == 0; }

private:
    xcb_connection_t* m_connection;
};

// The check's outcome, with the X connection it keeps open.
struct ChosenDisplay : DisplayHold {
    bool reached = false;
    std::unique_ptr<XProbe> x; // held until Qt has connected
};

// Says in one line that there is no display, where Qt would abort with a
// long message.
std::unique_ptr<DisplayHold> checked(std::unique_ptr<ChosenDisplay> display) {
    if (display->reached)
        return display;
    std::fputs("zifferion: Keine grafische Oberfläche erreichbar (DISPLAY und WAYLAND_DISPLAY "
               "nennen keine laufende Anzeige).\n",
               stderr);
    return nullptr;
}

} // namespace

// Chooses the display before Qt does: Qt aborts with a long message when it
// finds none or cannot reach the one it was given, so that is said in one
// line instead. A Wayland compositor that answers is used natively, even
// where XWayland offers X as well: on a scaled screen XWayland enlarges an X
// window's pixels and blurs every digit, while a Wayland window is drawn
// sharp at the screen's scale. The compositor then places the windows (X
// stays Qt's fallback should its Wayland plugin be missing). X is used where
// no compositor answers. A platform named in QT_QPA_PLATFORM is
// taken as given; only the two displays above are checked first.
std::unique_ptr<DisplayHold> reachDisplay() {
    auto display = std::make_unique<ChosenDisplay>();
    auto tryX = [&display] {
        if (!environmentValue("DISPLAY"))
            return false;
        display->x = std::make_unique<XProbe>();
        return display->x->reached();
    };
    if (const char* platform = environmentValue("QT_QPA_PLATFORM")) {
        if (std::strncmp(platform, "xcb", 3) == 0)
            display->reached = tryX();
        else if (std::strncmp(platform, "wayland", 7) == 0)
            display->reached = waylandReached();
        else
            display->reached = true;
        return checked(std::move(display));
    }
    if (waylandReached()) {
        setenv("QT_QPA_PLATFORM", "wayland;xcb", 1);
        display->reached = true;
    } else if (tryX()) {
        // Also on a desktop that calls itself a Wayland session, whose
        // compositor is gone.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        display->reached = true;
    }
    return checked(std::move(display));
}
