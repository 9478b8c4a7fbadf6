// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the screenshots of docs/screenshots: zifferion_screenshots FOLDER [NAME...]
// runs every registered scene, or only those whose name starts with one of NAME.

#include "tests/screenshots/scenes.h"
#include "tests/support/app.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace screenshots {

namespace {
// The map is a static local, built on first use, because scenes in other files register during
// static initialisation, when a plain global map might not exist yet. Being ordered by name, it
// also fixes the running order whatever the link order.
std::map<QString, std::function<void(const QString&)>>& registry() {
    static std::map<QString, std::function<void(const QString&)>> scenes;
    return scenes;
}
} // namespace

// Registration is a side effect of constructing a namespace-level object. A second scene with the
// same name replaces the first one.
Scene::Scene(const char* name, std::function<void(const QString&)> shoot) {
    registry()[QString::fromLatin1(name)] = std::move(shoot);
}

void save(QWidget* widget, const QString& folder, const QString& file) {
    const QString path = QDir(folder).filePath(file);
    if (!widget->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A failed click ends the whole run with code 1, since the pictures after it would show the wrong
// state.
void click(QAbstractButton* button) {
    if (!support::click(button)) {
        std::fprintf(stderr, "a scene could not click a button\n");
        std::exit(1);
    }
}

void chooseDifficulty(int level) {
    if (!support::chooseDifficulty(level)) {
        std::fprintf(stderr, "a scene could not choose the difficulty level %d\n", level);
        std::exit(1);
    }
}

} // namespace screenshots

int main(int argc, char* argv[]) {
    // QApplication takes its own options, such as -platform, out of argc and argv, so the
    // arguments are counted and read only after this.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zifferion_screenshots FOLDER [NAME...]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    support::startProgram();
    for (const auto& [name, shoot] : screenshots::registry()) {
        // The match is a case-sensitive prefix: "10-" runs all seven geometry scenes, "11" both
        // 11-erweitern and 11-kuerzen, in that order.
        const bool selected =
            wanted.isEmpty() || std::any_of(wanted.begin(), wanted.end(),
                                            [&](const QString& w) { return name.startsWith(w); });
        if (selected)
            shoot(folder);
    }
    return 0;
}
