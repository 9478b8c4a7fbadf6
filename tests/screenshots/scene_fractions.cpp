// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the fraction drills: reducing and extending, and comparing.

#include "tests/screenshots/scenes.h"
#include "tests/support/app.h"

#include "drills/fractions/comparefractionswindow.h"
#include "drills/fractions/reduceextendwindow.h"

#include <QDialog>

namespace {

// Level 50 draws denominator, factor, numerator in this order; 2, 5, 1 gives
// 2/3 by 6, shown as 12/18.
screenshots::Scene reducing("11-kuerzen", [](const QString& folder) {
    // Set before the menu entry is used, because the window draws its first task while opening.
    // Each draw is one less than the number it leads to: 2, 5, 1 stand for denominator 3, factor 6
    // and numerator 2.
    support::script({2, 5, 1});
    support::openFromMenu(&Ui::MainWindow::actionReduce, [&](QDialog* dialog) {
        screenshots::save(dialog, folder, QStringLiteral("11-kuerzen-1-aufgabe.png"));
        // 6/9 with the factor 2 equals 12/18 but can still be reduced by 3, so it serves as the
        // wrong answer; fully reduced it would be 2/3 with the factor 6.
        support::typeInto(support::windows().reduceExtend.numeratorEdit, QStringLiteral("6"));
        support::typeInto(support::windows().reduceExtend.denominatorEdit, QStringLiteral("9"));
        support::typeInto(support::windows().reduceExtend.factorEdit, QStringLiteral("2"));
        screenshots::click(support::windows().reduceExtend.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("11-kuerzen-2-falsch.png"));
        // 4/8 by 3, shown as 12/24, reduces by 12.
        support::script({7, 2, 3});
        screenshots::click(support::windows().reduceExtend.newTaskButton);
        // The drawn fraction 4/8 is itself reducible by 4, so the full factor is 3 * 4 = 12 and
        // not the drawn 3: 12/24 becomes 1/2.
        support::typeInto(support::windows().reduceExtend.numeratorEdit, QStringLiteral("1"));
        support::typeInto(support::windows().reduceExtend.denominatorEdit, QStringLiteral("2"));
        support::typeInto(support::windows().reduceExtend.factorEdit, QStringLiteral("12"));
        screenshots::click(support::windows().reduceExtend.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("11-kuerzen-3-richtig.png"));
    });
});

// 2/5 by 3 at level 50.
screenshots::Scene extending("11-erweitern", [](const QString& folder) {
    // The draws are again one below the numbers: denominator 5, factor 3, numerator 2. The right
    // answer is therefore 6/15, and no factor is typed in this direction.
    support::script({4, 2, 1});
    support::openFromMenu(&Ui::MainWindow::actionExtend, [&](QDialog* dialog) {
        screenshots::save(dialog, folder, QStringLiteral("11-erweitern-1-aufgabe.png"));
        support::typeInto(support::windows().reduceExtend.numeratorEdit, QStringLiteral("6"));
        support::typeInto(support::windows().reduceExtend.denominatorEdit, QStringLiteral("15"));
        screenshots::click(support::windows().reduceExtend.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("11-erweitern-2-richtig.png"));
    });
    // The largest numbers of the highest level: 498/499 by 1000.
    screenshots::chooseDifficulty(1000);
    // A draw of -1 stands for the largest number its range allows, so this script depends on the
    // level chosen just before.
    support::script({-1, -1, -1});
    support::openFromMenu(&Ui::MainWindow::actionExtend, [&](QDialog* dialog) {
        // Only the numerator is extended, 498 * 1000 = 498000. The denominator keeps its 499
        // instead of becoming 499000, which makes the answer wrong.
        support::typeInto(support::windows().reduceExtend.numeratorEdit, QStringLiteral("498000"));
        support::typeInto(support::windows().reduceExtend.denominatorEdit, QStringLiteral("499"));
        screenshots::click(support::windows().reduceExtend.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("11-erweitern-3-stufe1000-falsch.png"));
    });
    // The level outlives the scene, and 11-kuerzen, next in name order, has draws that count on
    // level 50. Without this line its task would depend on which scenes ran before it.
    screenshots::chooseDifficulty(50);
});

// leftBase, sharedFactor, extra, rightBase, extra: 5/9 against 3/6.
screenshots::Scene comparing("12-vergleichen", [](const QString& folder) {
    // Bases and factor are again drawn one too low: 3 * 3 = 9 is the left denominator and 2 * 3 =
    // 6 the right one. The extras 1 and 0 are added to half the denominator, rounded down, giving
    // the numerators 4 + 1 = 5 and 3 + 0 = 3.
    support::script({2, 2, 1, 1, 0});
    support::openFromMenu(&Ui::MainWindow::actionCompare, [&](QDialog* dialog) {
        screenshots::save(dialog, folder, QStringLiteral("12-vergleichen-1-aufgabe.png"));
        // Over the common denominator 18 the fractions are 10/18 and 9/18, so ">" is right.
        support::typeInto(support::windows().compareFractions.answerEdit, QStringLiteral(">"));
        screenshots::click(support::windows().compareFractions.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("12-vergleichen-2-richtig.png"));
        // 41/81 against 40/81 at the factor 9: the widest numbers the drill shows.
        support::script({8, 8, 1, 8, 0});
        screenshots::click(support::windows().compareFractions.newTaskButton);
        // With equal denominators the larger numerator decides, 41 against 40, so "<" is the wrong
        // answer this picture needs.
        support::typeInto(support::windows().compareFractions.answerEdit, QStringLiteral("<"));
        screenshots::click(support::windows().compareFractions.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("12-vergleichen-3-falsch.png"));
    });
});

} // namespace
