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
    // The set square's handle Shape1 is being dragged.
    bool Smove = false;
    // Line tools of the line and cuboid tasks: the next release draws a solid
    // (Pon) or a dotted (Pgon) line.
    bool Pon = false;
    bool Pgon = false;
    // Pa[0]: where the mouse was last pressed on the board, Pa[1]: where it
    // was last released.
    std::array<QPoint, 2> Pa{};
    // Where Shape1 was grabbed, in its own pixels.
    QPoint Mausclpos;

    // The set square while it is on, otherwise empty. Switching it off or
    // closing the window releases its bitmap before the set square itself.
    std::unique_ptr<SetSquare, SetSquareRelease> Geo;

    // The board's keyboard cursor: arrow keys and Space do what the mouse does.
    BoardCursor* boardCursor = nullptr;

    // Sets the board up for a menu command: the caption that names the task,
    // the buttons and tools the task uses, and a first task of its kind.
    void setUp(boardtasks::Task kind);

    // Clears the board and sets up a new task of the same kind.
    void Leeren();
    // Clears the board and draws the squared paper around (Mx, My) with half
    // extents Lx, Ly, with the start point A at its bottom left corner.
    void Raster(int Mx, int My, int Lx, int Ly);
    // The triangle's image in the mirror line with its construction lines, in
    // the given colour.
    void Aspiegeln(const QColor& colour);
    // The triangle's image through Z: red dotted construction lines if wanted,
    // the outline in the given colour.
    void Pspiegeln(bool constructionLines, const QColor& outline);

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4MouseDown();
    void RadioButton5MouseDown();
    void RadioButton6MouseDown();
    void RadioButton7MouseDown();
    void RadioButton8MouseDown();
    void Image1MouseDown(Qt::MouseButton Button, int X, int Y);
    void Image1MouseUp(Qt::MouseButton Button, int X, int Y);
    // The set square: switched on and off, turned, dragged by its handle.
    void Button6Click();
    void FloatSpinEdit1Change();
    void Shape1MouseDown(Qt::MouseButton Button, int X, int Y);
    void Shape1MouseMove(Qt::MouseButtons Buttons, int X, int Y);
    void Shape1MouseUp(Qt::MouseButton Button, int X, int Y);

protected:
    // Every closing of the board switches the set square off.
    void aboutToClose() override;
    // The angle answers react to a mouse press, before the selection moves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The board's two tool sets share one place: the line buttons, with the
    // cuboid's check (Button2) for the cuboid, or the reflection check with
    // the tool radios, plus the answers' panel for the angle quiz.
    void showTools(boardtasks::Task kind);
    // The board's drawing operations. Each sets the colour and style it draws
    // with and leaves the pen black and solid.
    void drawLine(QPoint from, QPoint to, const QColor& colour, bool dotted = false);
    void drawOutline(const std::array<QPoint, 3>& corners, const QColor& colour);
    void write(QPoint topLeft, const QString& text, const QColor& colour);

    std::array<QPoint, 3> corners() const;
    // The verdict on one of the five angle answers.
    void answer(angles::AngleType type);
    // The angle answer's handler, or none for any other control.
    using AnswerHandler = void (GeometryBoardWindow::*)();
    AnswerHandler answerHandler(const QObject* control) const;

    // The answer a mouse press has just given; the click that ends the same
    // press must not give it again.
    const QObject* pressAnswered = nullptr;
};
