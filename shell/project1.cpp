// Zifferion: a maths trainer for pupils of school years 5 and 6.

#include "shell/forms.h"
#include "shell/startup.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts with a long message; say it in one line instead.
bool haveDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
    if (!haveDisplay()) {
        std::fputs("zifferion: Keine grafische Oberfläche gefunden (weder DISPLAY noch "
                   "WAYLAND_DISPLAY ist gesetzt).\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    StartProgram(app);
    const int result = QApplication::exec();
    DestroyForms();
    return result;
}
