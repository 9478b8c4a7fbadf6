// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/angles.h"
#include "geometry/boardtasks.h"
#include "geometry/setsquare.h"
#include "toolkit/modalwindow.h"
#include "ui_geometryboardwindow.h"

#include <QColor>
#include <QPoint>
#include <array>
#include <memory>
#include <optional>

class BoardCursor;

// The geometry drawing board: seven tasks (reflections in a line and through a
// point, the two searches, the angle quiz, the cuboid, parallel and
// perpendicular lines), chosen by setUp, which writes the caption that names
// the task. "&Neu" sets a new task of the same kind, "&Prüfen" draws
// the solution in red over the pupil's drawing; nothing is scored.
class GeometryBoardWindow : public ModalWindow, public Ui::GeometryBoardWindow {
    Q_OBJECT
public:
    explicit GeometryBoardWindow(QWidget* parent = nullptr);

    // The task on the board: its kind, chosen by the set-up methods, and the
    // numbers "&Neu" drew for it.
    boardtasks::Drawn task;
    // The set square's handle is being dragged.
    bool draggingHandle = false;
    // Line buttons of the line and cuboid tasks: the next release on the board
    // draws a solid or, if the dotted one is pending too, a dotted line.
    bool solidLinePending = false;
    bool dottedLinePending = false;
    // Where the mouse was last pressed on the board, and last released.
    QPoint lastPress;
    QPoint lastRelease;
    // Where the set square's handle was grabbed, in its own pixels.
    QPoint handleGrabPoint;

    // The set square while it is on, otherwise empty.
    std::unique_ptr<SetSquare> setSquare;

    // The board's keyboard cursor: arrow keys and Space do what the mouse does.
    BoardCursor* boardCursor = nullptr;

    // Sets the board up for a menu command: the caption that names the task,
    // the buttons and tools the task uses, and a first task of its kind.
    void setUp(boardtasks::Task kind);

    // Clears the board and sets up a new task of the same kind ("&Neu").
    void newTask();
    // Clears the board and draws the squared paper around the centre with the
    // given half extents, with the start point A at its bottom left corner.
    void drawSquaredPaper(int centreX, int centreY, int halfWidth, int halfHeight);
    // The triangle's image in the mirror line with its construction lines, in
    // the given colour.
    void drawAxisReflection(const QColor& colour);
    // The triangle's image through Z: red dotted construction lines if wanted,
    // the outline in the given colour.
    void drawPointReflection(bool constructionLines, const QColor& outline);

    // "&Prüfen" of the cuboid: the solution in red.
    void onCheckCuboid();
    // The line buttons: the next stroke draws a solid or a dotted line.
    void onSolidLine();
    void onDottedLine();
    // "&Prüfen" of the reflection tasks: the solution over the pupil's drawing.
    void onCheckReflection();
    // The tools of the reflection tasks, each with its hint.
    void onPointTool();
    void onSolidLineTool();
    void onDottedLineTool();
    // One of the five answers of the angle quiz: its verdict.
    void onAngleAnswer(angles::AngleType type);
    void onBoardPress(Qt::MouseButton button, int x, int y);
    void onBoardRelease(Qt::MouseButton button, int x, int y);
    // The set square: switched on and off, turned, dragged by its handle.
    void onSwitchSetSquare();
    void onTurnSetSquare();
    void onHandlePress(Qt::MouseButton button, int x, int y);
    void onHandleMove(Qt::MouseButtons buttons, int x, int y);
    void onHandleRelease(Qt::MouseButton button, int x, int y);

protected:
    // Every closing of the board switches the set square off.
    void aboutToClose() override;
    // The angle answers react to a mouse press, before the selection moves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The board's two tool sets share one place: the line buttons, with the
    // cuboid's check for the cuboid, or the reflection check with the tool
    // radios, plus the answers' panel for the angle quiz.
    void showTools(boardtasks::Task kind);
    // The board's drawing operations. Each sets the colour and style it draws
    // with and leaves the pen black and solid.
    void drawLine(QPoint from, QPoint to, const QColor& colour, bool dotted = false);
    void drawOutline(const std::array<QPoint, 3>& corners, const QColor& colour);
    void write(QPoint topLeft, const QString& text, const QColor& colour);

    // Removes the set square and its handle; the button offers it again.
    void switchSetSquareOff();

    std::array<QPoint, 3> corners() const;
    // The answer a control of the angle quiz gives, or none for any other
    // control.
    std::optional<angles::AngleType> answerOf(const QObject* control) const;

    // The answer a mouse press has just given; the click that ends the same
    // press must not give it again.
    const QObject* m_pressAnswered = nullptr;
};
