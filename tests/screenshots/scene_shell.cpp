// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the main window, the difficulty dialog, the score table, the
// error list and the signed-arithmetic drill.

#include "tests/screenshots/scenes.h"
#include "tests/support/app.h"

#include "drills/arithmetic/signedarithmeticwindow.h"
#include "record/difficultydialog.h"
#include "shell/mainwindow.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <cstdio>

namespace {

// The main window with "Klasse 5" and its "Grundrechenarten" submenu open,
// composed into one picture since popups are windows of their own.
screenshots::Scene mainMenu("01-hauptfenster", [](const QString& folder) {
    QMenu* klasse5 = support::mainWindow().menuYear5;
    QMenu* grund = support::mainWindow().menuBasicArithmetic;
    // actionGeometry() is relative to the menu bar. Adding the bar's own position turns the point
    // into one of the main window, which mapToGlobal() below can then translate for popup().
    const QPoint at =
        support::mainWindow().mainMenuBar->actionGeometry(klasse5->menuAction()).bottomLeft();
    klasse5->popup(
        support::mainWindow().mapToGlobal(at + support::mainWindow().mainMenuBar->pos()));
    // popup() returns at once, unlike exec(). The wait lets the event loop show and lay out the
    // menu before its entry's geometry is used to place the submenu.
    QTest::qWait(50);
    grund->popup(klasse5->mapToGlobal(klasse5->actionGeometry(grund->menuAction()).topRight()));
    QTest::qWait(50);
    // grab() renders the main window alone and fixes the size of the picture: whatever part of a
    // menu reaches beyond the window's edge is cut off.
    QImage picture = support::mainWindow().grab().toImage();
    QPainter painter(&picture);
    // A popup's pos() is in screen coordinates, so it is mapped back into the window to land where
    // the pupil sees it. The submenu is drawn second and lies on top where the two overlap.
    painter.drawPixmap(support::mainWindow().mapFromGlobal(klasse5->pos()), klasse5->grab());
    painter.drawPixmap(support::mainWindow().mapFromGlobal(grund->pos()), grund->grab());
    painter.end();
    grund->hide();
    klasse5->hide();
    const QString path = folder + QStringLiteral("/01-hauptfenster.png");
    if (picture.save(path))
        std::printf("%s\n", qPrintable(path));
});

screenshots::Scene difficulty("02-schwierigkeitsgrad", [](const QString& folder) {
    support::openFromMenu(&Ui::MainWindow::actionDifficulty, [&](QDialog* dialog) {
        screenshots::save(dialog, folder, QStringLiteral("02-schwierigkeitsgrad.png"));
    });
});

screenshots::Scene signedDrill("03-vorzeichen", [](const QString& folder) {
    support::openFromMenu(&Ui::MainWindow::actionSignedAddAndSubtract, [&](QDialog* dialog) {
        screenshots::save(dialog, folder, QStringLiteral("03-vorzeichen-1-leer.png"));
        // Scripted only after the first picture, which shows the dialog before a task is asked
        // for. The draws must be in place before the next click, which uses them up.
        support::script({1, 1, 0, 7, 0});
        screenshots::click(support::windows().signedArithmetic.newTaskButton);
        screenshots::save(dialog, folder, QStringLiteral("03-vorzeichen-2-aufgabe.png"));
        support::typeInto(support::windows().signedArithmetic.answerEdit, QStringLiteral("30"));
        screenshots::click(support::windows().signedArithmetic.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("03-vorzeichen-3-falsch.png"));
        // The dialog stays open, so this second task follows directly on the wrong answer to the
        // first. It needs its own draws, again before the click.
        support::script({0, 0, 0, 12, 0});
        screenshots::click(support::windows().signedArithmetic.newTaskButton);
        support::typeInto(support::windows().signedArithmetic.answerEdit, QStringLiteral("47"));
        screenshots::click(support::windows().signedArithmetic.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("03-vorzeichen-4-richtig.png"));
    });
});

// The prefixes 90 and 91 put this scene and the next behind the drills in name order, so both show
// what the answers checked there left in the record. Renaming them to sort earlier would change
// the pictures.
screenshots::Scene scoreTable("90-gesamtauswertung", [](const QString& folder) {
    support::openFromMenu(&Ui::MainWindow::actionScoreTable, [&](QDialog* dialog) {
        screenshots::save(dialog, folder, QStringLiteral("90-gesamtauswertung.png"));
    });
});

screenshots::Scene errorList("91-fehlerliste", [](const QString& folder) {
    support::openFromMenu(&Ui::MainWindow::actionErrorList, [&](QDialog* dialog) {
        screenshots::save(dialog, folder, QStringLiteral("91-fehlerliste.png"));
    });
});

} // namespace
