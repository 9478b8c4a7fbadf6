// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Screenshots of the windows as a pupil sees them. Every scene_*.cpp file of
// this folder registers its scenes with a static Scene; the program runs them
// in name order against the real window set and writes PNG files.

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

namespace screenshots {

struct Scene {
    // shoot receives the output folder and saves its pictures there.
    Scene(const char* name, std::function<void(const QString& folder)> shoot);
};

// Saves what the widget shows (with its children) as folder/file.
void save(QWidget* widget, const QString& folder, const QString& file);

// Clicks the button as a pupil does; ends the program when that is not
// possible, since a picture taken after a missed click shows the wrong state.
void click(QAbstractButton* button);

// Chooses the difficulty level as a pupil does; ends the program when that is
// not possible, for the same reason.
void chooseDifficulty(int level);

} // namespace screenshots
