// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometryboardwindow.h"

#include "geometry/boardcursor.h"
#include "geometry/boardtasks.h"
#include "geometry/boardtools.h"
#include "geometry/cuboid.h"
#include "geometry/reflection.h"
#include "geometry/squaredpaper.h"
#include "runtime/random.h"
#include "runtime/rounding.h"
#include "runtime/verdict.h"
#include "toolkit/handler.h"

#include <QButtonGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QPolygon>
#include <algorithm>
#include <array>

using boardtasks::Task;
using boardtools::Black;
using boardtools::Blue;
using boardtools::Green;
using boardtools::Red;

GeometryBoardWindow::GeometryBoardWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    onClick(newTaskButton, [this] { newTask(); });
    onClick(cuboidCheckButton, [this] { onCheckCuboid(); });
    onClick(solidLineButton, [this] { onSolidLine(); });
    onClick(dottedLineButton, [this] { onDottedLine(); });
    onClick(reflectionCheckButton, [this] { onCheckReflection(); });
    onClick(pointToolRadioButton, [this] { onPointTool(); });
    onClick(solidLineToolRadioButton, [this] { onSolidLineTool(); });
    onClick(dottedLineToolRadioButton, [this] { onDottedLineTool(); });
    // The answers in their panel are a group of their own. Left to Qt's
    // grouping by parent, the tools, whose parent is the window, would count
    // the panel's answers among their group: choosing the tool already
    // chosen would clear it, and the stroke would no longer draw its line.
    auto* answers = new QButtonGroup(this);
    // An answer is given by a mouse press on it, or by choosing it with the
    // keyboard (an arrow key or Space), which ends in a click without a press.
    for (QRadioButton* answerButton :
         {rightAngleRadioButton, straightAngleRadioButton, acuteAngleRadioButton,
          obtuseAngleRadioButton, reflexAngleRadioButton}) {
        answers->addButton(answerButton);
        answerButton->installEventFilter(this);
        connect(answerButton, &QAbstractButton::clicked, this, [this, answerButton] {
            if (m_pressAnswered == answerButton) {
                m_pressAnswered = nullptr;
                return;
            }
            if (const auto type = answerOf(answerButton))
                runHandler(this, [this, type] { onAngleAnswer(*type); });
        });
    }
    onEvent(boardSurface, &PaintSurface::mouseDown,
            [this](Qt::MouseButton button, int x, int y) { onBoardPress(button, x, y); });
    onEvent(boardSurface, &PaintSurface::mouseUp,
            [this](Qt::MouseButton button, int x, int y) { onBoardRelease(button, x, y); });
    onClick(setSquareButton, [this] { onSwitchSetSquare(); });
    onEvent(setSquareAngleSpinBox, &QDoubleSpinBox::valueChanged,
            [this](double) { onTurnSetSquare(); });
    onEvent(setSquareHandle, &RoundHandle::mouseDown,
            [this](Qt::MouseButton button, int x, int y) { onHandlePress(button, x, y); });
    onEvent(setSquareHandle, &RoundHandle::mouseMove,
            [this](Qt::MouseButtons buttons, int x, int y) { onHandleMove(buttons, x, y); });
    onEvent(setSquareHandle, &RoundHandle::mouseUp,
            [this](Qt::MouseButton button, int x, int y) { onHandleRelease(button, x, y); });
    // The pointer tells the pupil that the set square's handle can be dragged.
    setSquareHandle->setCursor(Qt::SizeAllCursor);
    finishLayout();
    // Radio buttons size themselves to their captions, so no answer and no
    // tool name is ever cut off, whatever font the desktop gives them.
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        radio->resize(std::max(radio->width(), radio->sizeHint().width()), radio->height());
    // "&Prüfen" shares its P with the tool "&Punkt", "&Geodreieck an" its G with
    // "Linie (&gestrichelt)". Alt and the letter press the button that acts: a
    // check or the set square is what a pupil reaches for by keyboard, while a
    // tool is picked with the arrow keys among its neighbours or by Tab.
    preferOnSharedAccelerator({cuboidCheckButton, reflectionCheckButton, setSquareButton});
    // Whoever draws without a mouse tabs to the board, which comes before the
    // buttons, as it stands above them.
    boardCursor = new BoardCursor(boardSurface);
    setTabOrder(boardSurface, newTaskButton);
    newTaskButton->setFocus();
    // Qt paints every widget through the window's back buffer, so the board is
    // double-buffered already. The board paints its whole bitmap, so Qt need
    // not clear it first: a stroke never flickers through white.
    boardSurface->setAttribute(Qt::WA_OpaquePaintEvent);
    runHandler(this, [this] {
        seedRandomFromClock();
        newTask();
    });
}

void GeometryBoardWindow::drawLine(QPoint from, QPoint to, const QColor& colour, bool dotted) {
    PaintCanvas& canvas = boardSurface->canvas();
    canvas.pen.color = colour;
    canvas.pen.style = dotted ? PaintCanvas::PenStyle::Dot : PaintCanvas::PenStyle::Solid;
    canvas.line(from.x(), from.y(), to.x(), to.y());
    canvas.pen.color = Black;
    canvas.pen.style = PaintCanvas::PenStyle::Solid;
}

void GeometryBoardWindow::drawOutline(const std::array<QPoint, 3>& points, const QColor& colour) {
    PaintCanvas& canvas = boardSurface->canvas();
    canvas.pen.color = colour;
    canvas.pen.style = PaintCanvas::PenStyle::Solid;
    // Only the outline: whatever lies inside stays visible.
    const PaintCanvas::BrushStyle brush = canvas.brush.style;
    canvas.brush.style = PaintCanvas::BrushStyle::Clear;
    canvas.polygon(QPolygon({points[0], points[1], points[2]}));
    canvas.brush.style = brush;
    canvas.pen.color = Black;
}

void GeometryBoardWindow::write(QPoint topLeft, const QString& text, const QColor& colour) {
    PaintCanvas& canvas = boardSurface->canvas();
    canvas.font.color = colour;
    canvas.textOut(topLeft.x(), topLeft.y(), text);
    canvas.font.color = Black;
}

std::array<QPoint, 3> GeometryBoardWindow::corners() const {
    return {task.triangle.a, task.triangle.b, task.triangle.c};
}

void GeometryBoardWindow::showTools(Task kind) {
    const bool lineButtons = kind == Task::Cuboid || kind == Task::Lines;
    cuboidCheckButton->setVisible(kind == Task::Cuboid);
    solidLineButton->setVisible(lineButtons);
    dottedLineButton->setVisible(lineButtons);
    reflectionCheckButton->setVisible(!lineButtons);
    pointToolRadioButton->setVisible(!lineButtons);
    solidLineToolRadioButton->setVisible(!lineButtons);
    dottedLineToolRadioButton->setVisible(!lineButtons);
    angleAnswerPanel->setVisible(kind == Task::Angles);
}

void GeometryBoardWindow::setUp(Task kind) {
    task.kind = kind;
    setWindowTitle(boardtasks::captionOf(task.kind));
    showTools(kind);
    newTask();
}

void GeometryBoardWindow::newTask() {
    solidLinePending = true;
    dottedLinePending = false;
    pointToolRadioButton->setChecked(true);
    hintLabel->setText(boardtasks::startHint());
    boardSurface->canvas().fill(Qt::white);

    task = boardtasks::drawTask(task.kind);
    const Task kind = task.kind;
    if (kind == Task::Angles) {
        const boardtasks::AngleTask& angle = task.angle;
        drawLine(angles::Vertex, angle.firstRayEnd, Black);
        drawLine(angles::Vertex, angle.secondRayEnd, Black);
        const angles::ArcEnds arc = angles::arcEnds(angle.firstDirection, angle.secondDirection);
        const int r = angles::ArcRadius;
        PaintCanvas& canvas = boardSurface->canvas();
        canvas.pen.color = Black;
        canvas.pen.style = PaintCanvas::PenStyle::Solid;
        canvas.arc(angles::Vertex.x() - r, angles::Vertex.y() - r, angles::Vertex.x() + r,
                   angles::Vertex.y() + r, arc.start.x(), arc.start.y(), arc.end.x(), arc.end.y());
        taskLabel->setText(boardtasks::taskText(kind));
        hintLabel->setText(QString());
    }
    if (kind == Task::Lines) {
        const boardtasks::LineTask& line = task.line;
        drawLine(line.lineFrom, line.lineTo, Black);
        // Written at the point itself, not offset like the other names.
        write(line.pointA, QStringLiteral("x A"), Black);
        taskLabel->setText(boardtasks::lineTaskText(line.parallel));
    }
    if (boardtasks::hasTriangle(kind)) {
        drawOutline(corners(), Black);
        const std::array<QString, 3> names = {QStringLiteral("x A"), QStringLiteral("x B"),
                                              QStringLiteral("x C")};
        for (int i = 0; i < 3; ++i)
            write(boardtools::namedPointText(corners()[i]), names[i], Black);
    }
    if (boardtasks::hasMirrorLine(kind)) {
        if (kind == Task::Axis)
            drawLine(task.mirrorLine[0], task.mirrorLine[1], Black);
        else
            drawAxisReflection(Blue);
        taskLabel->setText(boardtasks::taskText(kind));
    }
    if (kind == Task::FindPoint) {
        drawPointReflection(false, Blue);
        taskLabel->setText(boardtasks::taskText(kind));
    }
    if (kind == Task::Point) {
        write(boardtools::namedPointText(reflection::Z), QStringLiteral("x Z"), Black);
        taskLabel->setText(boardtasks::taskText(kind));
    }
    if (kind == Task::Cuboid) {
        const boardtasks::CuboidTask& cuboid = task.cuboid;
        taskLabel->setText(cuboid::taskText(cuboid.width, cuboid.depth, cuboid.height));
        const int centreX = static_cast<int>(roundHalfEven(boardSurface->width() / 2.0));
        const int centreY = static_cast<int>(roundHalfEven(boardSurface->height() / 2.0));
        drawSquaredPaper(centreX, centreY, centreX, centreY);
    }
}

void GeometryBoardWindow::drawSquaredPaper(int centreX, int centreY, int halfWidth,
                                           int halfHeight) {
    boardSurface->canvas().fill(Qt::white);
    for (const cuboid::Segment& line : cuboid::gridLines(centreX, centreY, halfWidth, halfHeight))
        drawLine(line.from, line.to, squaredpaper::Ink);
    const cuboid::StartMark start = cuboid::startMark(centreX, centreY);
    write(start.cross, QStringLiteral("X"), Black);
    write(start.name, QStringLiteral("A"), Black);
}

void GeometryBoardWindow::drawAxisReflection(const QColor& colour) {
    const std::array<QString, 3> names = {QStringLiteral("x A`"), QStringLiteral("x B`"),
                                          QStringLiteral("x C`")};
    std::array<QPoint, 3> images;
    for (int i = 0; i < 3; ++i) {
        images[i] = reflection::inLine(corners()[i], task.mirrorLine[0], task.mirrorLine[1]);
        drawLine(corners()[i], images[i], colour, true);
        write(boardtools::namedPointText(images[i]), names[i], Black);
    }
    drawOutline(images, colour);
}

void GeometryBoardWindow::drawPointReflection(bool constructionLines, const QColor& outline) {
    const std::array<QString, 3> names = {QStringLiteral("x A`"), QStringLiteral("x B`"),
                                          QStringLiteral("x C`")};
    std::array<QPoint, 3> images;
    for (int i = 0; i < 3; ++i) {
        images[i] = reflection::throughPoint(corners()[i]);
        if (constructionLines)
            drawLine(corners()[i], images[i], Red, true);
        write(boardtools::namedPointText(images[i]), names[i], Black);
    }
    drawOutline(images, outline);
}

void GeometryBoardWindow::onCheckCuboid() {
    const QPoint centre(static_cast<int>(roundHalfEven(boardSurface->width() / 2.0)),
                        static_cast<int>(roundHalfEven(boardSurface->height() / 2.0)));
    const boardtasks::CuboidTask& cuboid = task.cuboid;
    for (const cuboid::Segment& edge :
         cuboid::solutionEdges(cuboid.width, cuboid.depth, cuboid.height, centre))
        drawLine(edge.from, edge.to, Red, edge.dotted);
}

void GeometryBoardWindow::onSolidLine() {
    solidLinePending = true;
}

void GeometryBoardWindow::onDottedLine() {
    dottedLinePending = true;
}

void GeometryBoardWindow::onCheckReflection() {
    switch (task.kind) {
    case Task::Axis:
        drawAxisReflection(Red);
        break;
    case Task::Point:
        drawPointReflection(true, Red);
        break;
    case Task::FindLine:
        drawLine(task.mirrorLine[0], task.mirrorLine[1], Red);
        break;
    case Task::FindPoint:
        drawPointReflection(true, Blue);
        // Still begins with "Su", so "&Neu" and further checks keep the task.
        setWindowTitle(QStringLiteral("Suche zu den Dreiecken den Spiegelpunkt"));
        write(boardtools::namedPointText(reflection::Z), QStringLiteral("x Z"), Red);
        break;
    case Task::Angles:
    case Task::Cuboid:
    case Task::Lines:
    case Task::None:
        break;
    }
}

// The tools also set the line buttons' pending flags; the reflection tasks, the
// only ones that show the tools, draw by the chosen tool and never read them.
void GeometryBoardWindow::onPointTool() {
    solidLinePending = true;
    dottedLinePending = false;
    hintLabel->setText(QStringLiteral("Klicke mit der linken Maustaste auf den Punkt"));
}

void GeometryBoardWindow::onSolidLineTool() {
    dottedLinePending = true;
    solidLinePending = false;
    hintLabel->setText(QStringLiteral(
        "Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt"));
}

void GeometryBoardWindow::onDottedLineTool() {
    solidLinePending = false;
    dottedLinePending = false;
    hintLabel->setText(QStringLiteral(
        "Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt"));
}

void GeometryBoardWindow::onAngleAnswer(angles::AngleType type) {
    hintLabel->setText(verdictText(angles::isOfType(
        type, angles::degreesBetween(task.angle.firstDirection, task.angle.secondDirection))));
}

std::optional<angles::AngleType> GeometryBoardWindow::answerOf(const QObject* control) const {
    if (control == rightAngleRadioButton)
        return angles::AngleType::Right;
    if (control == straightAngleRadioButton)
        return angles::AngleType::Straight;
    if (control == acuteAngleRadioButton)
        return angles::AngleType::Acute;
    if (control == obtuseAngleRadioButton)
        return angles::AngleType::Obtuse;
    if (control == reflexAngleRadioButton)
        return angles::AngleType::Reflex;
    return std::nullopt;
}

bool GeometryBoardWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = answerOf(watched);
    if (!type)
        return ModalWindow::eventFilter(watched, event);
    // A double click's second press arrives as a double-click event; it is a
    // press on the answer all the same.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        m_pressAnswered = watched;
        runHandler(this, [this, type] { onAngleAnswer(*type); });
    }
    // Every choice by keyboard starts with a key on an answer, and a release
    // of another button than the left one clicks nothing: a press that never
    // became a click must not swallow the next choice.
    if (event->type() == QEvent::KeyPress ||
        (event->type() == QEvent::MouseButtonRelease &&
         static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton))
        m_pressAnswered = nullptr;
    return ModalWindow::eventFilter(watched, event);
}

void GeometryBoardWindow::onBoardPress(Qt::MouseButton, int x, int y) {
    lastPress = QPoint(x, y);
}

void GeometryBoardWindow::onBoardRelease(Qt::MouseButton, int x, int y) {
    lastRelease = QPoint(x, y);
    boardtools::RadioTool tool = boardtools::RadioTool::Point;
    if (solidLineToolRadioButton->isChecked())
        tool = boardtools::RadioTool::SolidLine;
    else if (dottedLineToolRadioButton->isChecked())
        tool = boardtools::RadioTool::DottedLine;
    const boardtools::Stroke stroke = boardtools::strokeOf(
        task.kind, solidLinePending, dottedLinePending, tool, lastPress, lastRelease);
    if (stroke.line)
        drawLine(lastPress, lastRelease, Green, stroke.dotted);
    if (stroke.mark)
        write(boardtools::pupilMarkText(stroke.markAt), QStringLiteral("X"), stroke.markColour);
    solidLinePending = false;
    dottedLinePending = false;
}
