// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the area drill (staircase and trapezoid) and the unit
// conversion drill (area and volume), each with a verdict.

#include "tests/screenshots/scenes.h"
#include "tests/support/app.h"

#include "drills/measurement/areawindow.h"
#include "drills/measurement/unitconversionwindow.h"

#include <QDialog>
#include <QLocale>

namespace {

// Runs a scene on a German desktop, where the corrections show a comma.
void inGerman(const std::function<void()>& scene) {
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // the switch. Setting it again after the scene lets the scenes that run later start from the
    // locale they would have had without this one.
    const QLocale before;
    support::useGermanLocale();
    scene();
    QLocale::setDefault(before);
}

screenshots::Scene areaDrill("07-flaechen", [](const QString& folder) {
    inGerman([&] {
        support::openFromMenu(&Ui::MainWindow::actionStaircaseArea, [&](QDialog* dialog) {
            // The draws are scripted before the click on the new task button because that click
            // builds the task from them. Answer and draws belong together: with other draws, 3,25
            // might no longer be the wrong answer that the file name announces.
            support::script({2, 1, 1, 3, 3});
            screenshots::click(support::windows().area.newTaskButton);
            support::typeInto(support::windows().area.answerEdit, QStringLiteral("3,25"));
            screenshots::click(support::windows().area.checkButton);
            screenshots::save(dialog, folder, QStringLiteral("07-flaechen-1-treppe-falsch.png"));
        });
        support::openFromMenu(&Ui::MainWindow::actionTrapezoidArea, [&](QDialog* dialog) {
            support::script({1, 2, 3, 5});
            screenshots::click(support::windows().area.newTaskButton);
            // Typed with a point although the scene runs in German, while the staircase answer
            // above has a comma.
            support::typeInto(support::windows().area.answerEdit, QStringLiteral("3.75"));
            screenshots::click(support::windows().area.checkButton);
            screenshots::save(dialog, folder, QStringLiteral("07-flaechen-2-trapez-richtig.png"));
        });
    });
});

screenshots::Scene conversionDrill("08-umrechnungen", [](const QString& folder) {
    inGerman([&] {
        support::openFromMenu(&Ui::MainWindow::actionAreaConversion, [&](QDialog* dialog) {
            support::script({44, 2, 5, 4});
            screenshots::click(support::windows().unitConversion.newTaskButton);
            support::typeInto(support::windows().unitConversion.answerEdit, QStringLiteral("45"));
            screenshots::click(support::windows().unitConversion.checkButton);
            // The picture is saved whatever the verdict is; nothing here compares it with "falsch"
            // in the file name, so look at the picture after changing draws or answer.
            screenshots::save(dialog, folder,
                              QStringLiteral("08-umrechnungen-1-flaeche-falsch.png"));
        });
        support::openFromMenu(&Ui::MainWindow::actionVolumeConversion, [&](QDialog* dialog) {
            support::script({2, 0, 0, 1});
            screenshots::click(support::windows().unitConversion.newTaskButton);
            // The answer is above 2147483647, the largest signed 32-bit value, so this scene also
            // takes a number through the drill that a 32-bit int could not hold.
            support::typeInto(support::windows().unitConversion.answerEdit,
                              QStringLiteral("3000000000"));
            screenshots::click(support::windows().unitConversion.checkButton);
            screenshots::save(dialog, folder,
                              QStringLiteral("08-umrechnungen-2-volumen-richtig.png"));
        });
    });
});

} // namespace
