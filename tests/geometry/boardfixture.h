// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the drawing board's test programs share, by mouse and by keyboard:
// reading the board's pixels and the picture the pupil sees, a stroke of the
// mouse, the angle quiz's answers and the tasks they draw.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QRadioButton;

namespace boardfixture {

inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Blue(0, 0, 255);

// The board's cursor, in the colour that nothing else in the window has.
inline const QColor CursorInk(200, 0, 200);

inline const QString Right = QStringLiteral("Das Ergebnis ist richtig");
inline const QString Wrong = QStringLiteral("Das Ergebnis ist falsch");
inline const QString LineHint =
    QStringLiteral("Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt");

// The triangle A (150, 200), B (450, 200), C (300, 120): the side AB is
// horizontal, so its images are easy to find. Then the mirror direction 0:
// the horizontal line through (400, 300).
inline const std::vector<int> triangleDraws = {50, 50, 50, 50, 200, 20, 0};

QColor pixel(int x, int y);

QImage board();

// How many pixels of the rectangle have the colour.
int count(const QRect& area, const QColor& colour);

// Press at one point of the board and release at another, as a pupil drags.
void stroke(QPoint press, QPoint release, Qt::MouseButton button = Qt::LeftButton);

// The share of the pixels of a horizontal or vertical run that have the colour.
double share(QPoint from, QPoint to, const QColor& colour);

// The share of the points along a slanted line from one point to another that
// have a pixel of the colour at most one pixel away.
double nearLine(QPoint from, QPoint to, const QColor& colour);

// The angle quiz's answers, from "rechter Winkel" (0) to "überstumpfer
// Winkel" (4).
QRadioButton* answerButton(int i);

// Presses an answer and returns the verdict shown while the button is still
// held down, then releases it.
QString pressAnswer(int i, Qt::MouseButton button = Qt::LeftButton);

// The angles of the quiz as scripted draws, with the one right answer: the
// columns and rows of the answers' tests by mouse and by keyboard.
void angleAnswerRows();

// How many pixels of the picture have the colour.
int inkPixels(const QImage& picture, const QColor& colour);

// What the screen holds of the board window: its backing store, in device
// pixels (null where the platform keeps none).
QImage onScreen();
// The board window drawn whole, in device pixels.
QImage drawnWhole();

// The picture of the board window as the pupil sees it: on X and offscreen
// what the screen holds, once the repaints still queued have reached it; a
// Wayland client cannot read the screen, so there the window drawn whole.
QImage seen();

} // namespace boardfixture
