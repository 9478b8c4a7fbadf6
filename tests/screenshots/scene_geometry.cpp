// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the geometry board: each of its seven tasks with a pupil's
// drawing, after "Prüfen" (the angle quiz after an answer).

#include "tests/screenshots/scenes.h"
#include "tests/support/app.h"

#include "geometry/geometryboardwindow.h"

#include <QDialog>
#include <QTest>
#include <initializer_list>
#include <utility>

namespace {

// The triangle A (150, 200), B (450, 220), C (300, 120) and the mirror
// direction 19 (about 9 degrees): every image lies on the board.
const std::vector<int> triangleDraws = {50, 50, 50, 70, 200, 20, 19};

// Acts with whichever tool is switched on, so callers choose the tool first. Positions are
// relative to the drawing surface, not the window. Equal points for press and release make a click
// in place, which is how points are set.
void stroke(QPoint press, QPoint release) {
    QTest::mousePress(support::windows().geometryBoard.boardSurface, Qt::LeftButton, {}, press);
    QTest::mouseMove(support::windows().geometryBoard.boardSurface, release);
    QTest::mouseRelease(support::windows().geometryBoard.boardSurface, Qt::LeftButton, {}, release);
}

// Marks points with "Punkt", then joins them with the solid line tool.
void markAndJoin(std::initializer_list<QPoint> points) {
    screenshots::click(support::windows().geometryBoard.pointToolRadioButton);
    for (const QPoint p : points)
        stroke(p, p);
    screenshots::click(support::windows().geometryBoard.solidLineToolRadioButton);
    // An initializer_list has no index operator, and the loop below needs one to get from the last
    // corner back to the first.
    const std::vector<QPoint> corners(points);
    for (size_t i = 0; i < corners.size(); ++i)
        stroke(corners[i], corners[(i + 1) % corners.size()]);
}

// Leaves the dotted tool switched on, so whatever is drawn next has to pick its own tool, as
// markAndJoin does.
void dottedLines(std::initializer_list<std::pair<QPoint, QPoint>> lines) {
    screenshots::click(support::windows().geometryBoard.dottedLineToolRadioButton);
    for (const auto& [from, to] : lines)
        stroke(from, to);
}

screenshots::Scene axis("10-1-achsenspiegelung", [](const QString& folder) {
    support::script(triangleDraws);
    support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [&](QDialog* dialog) {
        // Construction lines from A and B to their images. Each meets the mirror line at a right
        // angle and is halved by it; the third corner goes without one.
        dottedLines({{{150, 200}, {193, 468}}, {{450, 220}, {469, 365}}});
        // The images are given in the order A, B, C. They belong to triangleDraws and must be
        // worked out again if those numbers change.
        markAndJoin({{193, 468}, {469, 365}, {356, 500}});
        screenshots::click(support::windows().geometryBoard.reflectionCheckButton);
        screenshots::save(dialog, folder, QStringLiteral("10-1-achsenspiegelung.png"));
    });
});

screenshots::Scene point("10-2-punktspiegelung", [](const QString& folder) {
    support::script(triangleDraws);
    support::openFromMenu(&Ui::MainWindow::actionPointReflection, [&](QDialog* dialog) {
        // A half turn about (400, 300) takes A (150, 200) to (650, 400) and C (300, 120) to (500,
        // 480). The strokes end two pixels beside these points, as a hand drawing would.
        dottedLines({{{150, 200}, {648, 398}}, {{300, 120}, {502, 478}}});
        markAndJoin({{648, 398}, {352, 381}, {502, 478}});
        screenshots::click(support::windows().geometryBoard.reflectionCheckButton);
        screenshots::save(dialog, folder, QStringLiteral("10-2-punktspiegelung.png"));
    });
});

screenshots::Scene lineSearch("10-3-spiegelgerade-suchen", [](const QString& folder) {
    support::script(triangleDraws);
    support::openFromMenu(&Ui::MainWindow::actionFindMirrorLine, [&](QDialog* dialog) {
        screenshots::click(support::windows().geometryBoard.solidLineToolRadioButton);
        // The line runs through the midpoints between corners and images. B (450, 220) and its
        // image near (469, 365) have their middle at about (460, 292), and the stroke passes at
        // that height.
        stroke({0, 362}, {831, 236});
        screenshots::click(support::windows().geometryBoard.reflectionCheckButton);
        screenshots::save(dialog, folder, QStringLiteral("10-3-spiegelgerade-suchen.png"));
    });
});

screenshots::Scene pointSearch("10-4-spiegelpunkt-suchen", [](const QString& folder) {
    support::script(triangleDraws);
    support::openFromMenu(&Ui::MainWindow::actionFindMirrorPoint, [&](QDialog* dialog) {
        // Lines from a corner to its image cross in the mirror point, here at (400, 300). The
        // point set below lies three pixels to the right of it and one lower.
        dottedLines({{{150, 200}, {650, 400}}, {{300, 120}, {500, 480}}});
        screenshots::click(support::windows().geometryBoard.pointToolRadioButton);
        stroke({403, 301}, {403, 301});
        screenshots::click(support::windows().geometryBoard.reflectionCheckButton);
        screenshots::save(dialog, folder, QStringLiteral("10-4-spiegelpunkt-suchen.png"));
    });
});

screenshots::Scene angleQuiz("10-5-winkelarten", [](const QString& folder) {
    // rays at 30 and 160 degrees: an obtuse angle of 130 degrees
    support::script({1, 30, 160});
    support::openFromMenu(&Ui::MainWindow::actionAngleTypes, [&](QDialog* dialog) {
        // The first choice is wrong and the second right, since 160 - 30 = 130 degrees lies
        // between 90 and 180. The picture shows the state after both answers. These clicks bypass
        // screenshots::click, so a failure would not end the run.
        QTest::mouseClick(support::windows().geometryBoard.acuteAngleRadioButton, Qt::LeftButton);
        QTest::mouseClick(support::windows().geometryBoard.obtuseAngleRadioButton, Qt::LeftButton);
        screenshots::save(dialog, folder, QStringLiteral("10-5-winkelarten.png"));
    });
});

screenshots::Scene cuboidTask("10-6-raeumliches-zeichnen", [](const QString& folder) {
    // 5 cm wide, 2 cm deep, 3 cm high
    support::script({2, 0, 2});
    support::openFromMenu(&Ui::MainWindow::actionCuboidDrawing, [&](QDialog* dialog) {
        // The nine visible edges at 60 pixels per centimetre: 300 wide for 5 cm and 180 high for 3
        // cm. Edges going back are drawn slanted and shortened, 30 pixels right and 30 up per
        // centimetre, so 2 cm of depth lead from (26, 338) to (86, 278).
        const std::pair<QPoint, QPoint> solid[] = {
            {{26, 518}, {326, 518}}, {{326, 518}, {326, 338}}, {{326, 338}, {26, 338}},
            {{26, 338}, {26, 518}},  {{26, 338}, {86, 278}},   {{326, 338}, {386, 278}},
            {{86, 278}, {386, 278}}, {{326, 518}, {386, 458}}, {{386, 458}, {386, 278}}};
        for (const auto& [from, to] : solid) {
            // The tool button is clicked anew for every edge, whereas the radio buttons of the
            // mirror tasks are clicked once for several strokes.
            screenshots::click(support::windows().geometryBoard.solidLineButton);
            stroke(from, to);
        }
        // The three hidden edges meet in the rear lower left corner (86, 458), which is (26, 518)
        // shifted by the depth.
        const std::pair<QPoint, QPoint> hidden[] = {
            {{26, 518}, {86, 458}}, {{86, 458}, {386, 458}}, {{86, 458}, {86, 278}}};
        for (const auto& [from, to] : hidden) {
            screenshots::click(support::windows().geometryBoard.dottedLineButton);
            stroke(from, to);
        }
        screenshots::click(support::windows().geometryBoard.cuboidCheckButton);
        screenshots::save(dialog, folder, QStringLiteral("10-6-raeumliches-zeichnen.png"));
    });
});

screenshots::Scene lines("10-7-geraden-zeichnen", [](const QString& folder) {
    // g from (50, 100) to (650, 300); A at (580, 150); a parallel is asked for
    support::script({1, 50, 100, 50, 300, 80, 150});
    support::openFromMenu(&Ui::MainWindow::actionLineDrawing, [&](QDialog* dialog) {
        // Marks A a few pixels beside its exact place, before any tool button has been clicked.
        stroke({583, 158}, {583, 158});
        screenshots::click(support::windows().geometryBoard.solidLineButton);
        // Parallel to g because both rise by the same ratio: 200 / 600 for g and 230 / 690 here.
        // At x = 583 the line is at 473 / 3, about 158, so it passes through the point just
        // marked.
        stroke({110, 0}, {800, 230});
        screenshots::save(dialog, folder, QStringLiteral("10-7-geraden-zeichnen.png"));
    });
});

} // namespace
