// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of clever addition with its number tiles and of the bracket
// drill.

#include "tests/screenshots/scenes.h"
#include "tests/support/app.h"

#include "drills/arithmetic/bracketwindow.h"
#include "drills/arithmetic/cleveradditionwindow.h"
#include "drills/arithmetic/numbertile.h"

#include <QDialog>
#include <QTest>

namespace {

// Gives the first tile with this value, or null when there is none. dragTo uses the result
// unchecked, so a scene may only ask for numbers its script has dealt; the five scripted numbers
// all differ, which makes the lookup unambiguous.
NumberTile* tileShowing(int value) {
    for (NumberTile* tile : support::windows().cleverAddition.tiles)
        if (tile->value == value)
            return tile;
    return nullptr;
}

// Drags a tile with the left button so that its top left corner ends at the
// given window position.
void dragTo(NumberTile* tile, QPoint target) {
    const QPoint grab(20, 20);
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, grab);
    // The pointer must end 20 pixels right of and below the target, because the tile is held at
    // that inner point: for the target (87, 117) it goes to (107, 137).
    const QPoint pointer = target + grab;
    // QTest expects positions relative to the tile, so the tile's own position is subtracted. The
    // release works it out again, as the tile may have moved in between.
    QTest::mouseMove(tile, pointer - tile->pos());
    QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, pointer - tile->pos());
}

screenshots::Scene cleverAddition("06-geschickt", [](const QString& folder) {
    support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [&](QDialog* dialog) {
        // The start-up task is answered rightly first, so that "&Neu" is
        // there and the error list stays as it was.
        if (support::windows().cleverAddition.checkButton->isVisible()) {
            // The start-up task is not scripted, so its answer is added up from the tiles instead
            // of being written down here.
            int sum = 0;
            for (const NumberTile* tile : support::windows().cleverAddition.tiles)
                sum += tile->value;
            support::typeInto(support::windows().cleverAddition.totalEdit, QString::number(sum));
            screenshots::click(support::windows().cleverAddition.checkButton);
        }
        // Level 50: pairs 33/27 around 30 and 22/18 around 20, fifth number
        // 17, dealt to the home positions as 22, 17, 33, 18, 27.
        support::script({3, 3, 2, 2, 17, 2, 4, 0, 3, 1});
        screenshots::click(support::windows().cleverAddition.newTaskButton);
        screenshots::save(dialog, folder, QStringLiteral("06-geschickt-1-aufgabe.png"));

        // The tiles go into the calculation from left to right: 33 and 27 in the first bracket, 22
        // and 18 in the second, 17 beside them. The 117 in these points is a height in the window
        // and has nothing to do with the total 117 typed below.
        dragTo(tileShowing(33), QPoint(87, 117));
        dragTo(tileShowing(27), QPoint(186, 117));
        dragTo(tileShowing(22), QPoint(331, 117));
        dragTo(tileShowing(18), QPoint(421, 117));
        dragTo(tileShowing(17), QPoint(545, 117));
        // The typed values follow from the tiles: 33 + 27 = 60, 22 + 18 = 40, 60 + 40 = 100 and
        // 100 + 17 = 117. Another script needs new values in all these fields.
        support::typeInto(support::windows().cleverAddition.firstBracketSumEdit,
                          QStringLiteral("60"));
        support::typeInto(support::windows().cleverAddition.secondBracketSumEdit,
                          QStringLiteral("40"));
        support::typeInto(support::windows().cleverAddition.upperSideEdit, QStringLiteral("17"));
        support::typeInto(support::windows().cleverAddition.bothBracketsSumEdit,
                          QStringLiteral("100"));
        support::typeInto(support::windows().cleverAddition.lowerSideEdit, QStringLiteral("17"));
        support::typeInto(support::windows().cleverAddition.totalEdit, QStringLiteral("117"));
        screenshots::save(dialog, folder, QStringLiteral("06-geschickt-2-gezogen.png"));
        screenshots::click(support::windows().cleverAddition.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("06-geschickt-3-richtig.png"));
    });
});

screenshots::Scene brackets("09-klammern", [](const QString& folder) {
    support::openFromMenu(&Ui::MainWindow::actionBrackets, [&](QDialog* dialog) {
        // -12 - (5 - (-7))
        support::script({1, 0, 1, 1, 1, 12, 5, 7});
        screenshots::click(support::windows().brackets.newTaskButton);
        screenshots::save(dialog, folder, QStringLiteral("09-klammern-1-aufgabe.png"));
        // The two signs in 5 - (-7) merge into a plus, the bracket is then 5 + 7 = 12, and the
        // result is -12 - 12 = -24.
        support::typeInto(support::windows().brackets.mergedSignEdit, QStringLiteral("+"));
        support::typeInto(support::windows().brackets.bracketValueEdit, QStringLiteral("12"));
        support::typeInto(support::windows().brackets.resultEdit, QStringLiteral("-24"));
        screenshots::click(support::windows().brackets.checkButton);
        screenshots::save(dialog, folder, QStringLiteral("09-klammern-2-loesung.png"));
    });
});

} // namespace
