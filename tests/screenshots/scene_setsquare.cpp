// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the set square on the geometry board over a reflection task,
// at 0, 45 and 90 degrees.

#include "tests/screenshots/scenes.h"
#include "tests/support/app.h"

#include "geometry/geometryboardwindow.h"

#include <QDialog>
#include <QTest>

namespace {

// "Achsenspiegelung" with the triangle (180, 300), (480, 330), (330, 120) and a
// mirror line crossing it, so the task shows through the set square.
void shoot(const QString& folder, int degrees) {
    support::script({80, 150, 80, 180, 230, 20, 60});
    support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog* dialog) {
        screenshots::click(support::windows().geometryBoard.setSquareButton);
        support::typeInto(support::windows().geometryBoard.setSquareAngleSpinBox,
                          QString::number(degrees));
        QTest::qWait(20);
        screenshots::save(dialog, folder, QStringLiteral("10-geodreieck-%1.png").arg(degrees));
    });
}

screenshots::Scene at0("10-geodreieck-0", [](const QString& folder) { shoot(folder, 0); });
screenshots::Scene at45("10-geodreieck-45", [](const QString& folder) { shoot(folder, 45); });
screenshots::Scene at90("10-geodreieck-90", [](const QString& folder) { shoot(folder, 90); });

} // namespace
