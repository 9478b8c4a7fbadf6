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

using boardtasks::Task;
using boardtools::Black;
using boardtools::Blue;
using boardtools::Green;
using boardtools::Red;

GeometryBoardWindow::GeometryBoardWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    onClick(Button3, [this] { Button3Click(); });
    onClick(Button4, [this] { Button4Click(); });
    onClick(Button5, [this] { Button5Click(); });
    onClick(RadioButton1, [this] { RadioButton1Click(); });
    onClick(RadioButton2, [this] { RadioButton2Click(); });
    onClick(RadioButton3, [this] { RadioButton3Click(); });
    // The answers in their panel are a group of their own. Left to Qt's
    // grouping by parent, the tools, whose parent is the window, would count
    // the panel's answers among their group: choosing the tool already
    // chosen would clear it, and the stroke would no longer draw its line.
    auto* answers = new QButtonGroup(this);
    // An answer is given by a mouse press on it, or by choosing it with the
    // keyboard (an arrow key or Space), which ends in a click without a press.
    for (QRadioButton* answerButton :
         {RadioButton4, RadioButton5, RadioButton6, RadioButton7, RadioButton8}) {
        answers->addButton(answerButton);
        answerButton->installEventFilter(this);
        connect(answerButton, &QAbstractButton::clicked, this, [this, answerButton] {
            if (pressAnswered == answerButton) {
                pressAnswered = nullptr;
                return;
            }
            if (const auto handler = answerHandler(answerButton))
                runHandler(this, [this, handler] { (this->*handler)(); });
        });
    }
    onEvent(Image1, &PaintSurface::mouseDown,
            [this](Qt::MouseButton button, int x, int y) { Image1MouseDown(button, x, y); });
    onEvent(Image1, &PaintSurface::mouseUp,
            [this](Qt::MouseButton button, int x, int y) { Image1MouseUp(button, x, y); });
    onClick(Button6, [this] { Button6Click(); });
    onEvent(FloatSpinEdit1, &QDoubleSpinBox::valueChanged,
            [this](double) { FloatSpinEdit1Change(); });
    onEvent(Shape1, &RoundHandle::mouseDown,
            [this](Qt::MouseButton button, int x, int y) { Shape1MouseDown(button, x, y); });
    onEvent(Shape1, &RoundHandle::mouseMove,
            [this](Qt::MouseButtons buttons, int x, int y) { Shape1MouseMove(buttons, x, y); });
    onEvent(Shape1, &RoundHandle::mouseUp,
            [this](Qt::MouseButton button, int x, int y) { Shape1MouseUp(button, x, y); });
    // The pointer tells the pupil that the set square's handle can be dragged.
    Shape1->setCursor(Qt::SizeAllCursor);
    finishLayout();
    // Radio buttons size themselves to their captions, so no answer and no
    // tool name is ever cut off, whatever font the desktop gives them.
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        radio->resize(std::max(radio->width(), radio->sizeHint().width()), radio->height());
    // "&Prüfen" shares its P with the tool "&Punkt", "&Geodreieck an" its G with
    // "Linie (&gestrichelt)". Alt and the letter press the button that acts: a
    // check or the set square is what a pupil reaches for by keyboard, while a
    // tool is picked with the arrow keys among its neighbours or by Tab.
    preferOnSharedAccelerator({Button2, Button5, Button6});
    // Whoever draws without a mouse tabs to the board, which comes before the
    // buttons, as it stands above them.
    boardCursor = new BoardCursor(Image1);
    setTabOrder(Image1, Button1);
    Button1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void GeometryBoardWindow::FormCreate() {
    // Qt paints every widget through the window's back buffer, so the board is
    // double-buffered already. The board paints its whole bitmap, so Qt need
    // not clear it first: a stroke never flickers through white.
    Image1->setAttribute(Qt::WA_OpaquePaintEvent);
    seedRandomFromClock();
    Leeren();
}

void GeometryBoardWindow::drawLine(QPoint from, QPoint to, const QColor& colour, bool dotted) {
    PaintCanvas& canvas = Image1->canvas();
    canvas.pen.color = colour;
    canvas.pen.style = dotted ? PaintCanvas::PenStyle::Dot : PaintCanvas::PenStyle::Solid;
    canvas.line(from.x(), from.y(), to.x(), to.y());
    canvas.pen.color = Black;
    canvas.pen.style = PaintCanvas::PenStyle::Solid;
}

void GeometryBoardWindow::drawOutline(const std::array<QPoint, 3>& points, const QColor& colour) {
    PaintCanvas& canvas = Image1->canvas();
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
    PaintCanvas& canvas = Image1->canvas();
    canvas.font.color = colour;
    canvas.textOut(topLeft.x(), topLeft.y(), text);
    canvas.font.color = Black;
}

std::array<QPoint, 3> GeometryBoardWindow::corners() const {
    return {task.triangle.a, task.triangle.b, task.triangle.c};
}

void GeometryBoardWindow::showTools(Task kind) {
    const bool lineButtons = kind == Task::Cuboid || kind == Task::Lines;
    Button2->setVisible(kind == Task::Cuboid);
    Button3->setVisible(lineButtons);
    Button4->setVisible(lineButtons);
    Button5->setVisible(!lineButtons);
    RadioButton1->setVisible(!lineButtons);
    RadioButton2->setVisible(!lineButtons);
    RadioButton3->setVisible(!lineButtons);
    Panel1->setVisible(kind == Task::Angles);
}

void GeometryBoardWindow::setUp(Task kind) {
    task.kind = kind;
    setWindowTitle(boardtasks::captionOf(task.kind));
    showTools(kind);
    Leeren();
}

void GeometryBoardWindow::Leeren() {
    Pon = true;
    Pgon = false;
    RadioButton1->setChecked(true);
    Label2->setText(boardtasks::startHint());
    Image1->canvas().fill(Qt::white);

    task = boardtasks::drawTask(task.kind);
    const Task kind = task.kind;
    if (kind == Task::Angles) {
        const boardtasks::AngleTask& angle = task.angle;
        drawLine(angles::Vertex, angle.ray1End, Black);
        drawLine(angles::Vertex, angle.ray2End, Black);
        const angles::ArcEnds arc = angles::arcEnds(angle.w, angle.w1);
        const int r = angles::ArcRadius;
        PaintCanvas& canvas = Image1->canvas();
        canvas.pen.color = Black;
        canvas.pen.style = PaintCanvas::PenStyle::Solid;
        canvas.arc(angles::Vertex.x() - r, angles::Vertex.y() - r, angles::Vertex.x() + r,
                   angles::Vertex.y() + r, arc.start.x(), arc.start.y(), arc.end.x(), arc.end.y());
        Label1->setText(boardtasks::taskText(kind));
        Label2->setText(QString());
    }
    if (kind == Task::Lines) {
        const boardtasks::LineTask& line = task.line;
        drawLine(line.lineFrom, line.lineTo, Black);
        // Written at the point itself, not offset like the other names.
        write(line.pointA, QStringLiteral("x A"), Black);
        Label1->setText(boardtasks::lineTaskText(line.parallel));
    }
    if (boardtasks::hasTriangle(kind)) {
        drawOutline(corners(), Black);
        const QString names[3] = {QStringLiteral("x A"), QStringLiteral("x B"),
                                  QStringLiteral("x C")};
        for (int i = 0; i < 3; ++i)
            write(boardtools::namedPointText(corners()[i]), names[i], Black);
    }
    if (boardtasks::hasMirrorLine(kind)) {
        if (kind == Task::Axis)
            drawLine(task.mirrorLine[0], task.mirrorLine[1], Black);
        else
            Aspiegeln(Blue);
        Label1->setText(boardtasks::taskText(kind));
    }
    if (kind == Task::FindPoint) {
        Pspiegeln(false, Blue);
        Label1->setText(boardtasks::taskText(kind));
    }
    if (kind == Task::Point) {
        write(boardtools::namedPointText(reflection::Z), QStringLiteral("x Z"), Black);
        Label1->setText(boardtasks::taskText(kind));
    }
    if (kind == Task::Cuboid) {
        const boardtasks::CuboidTask& cuboid = task.cuboid;
        Label1->setText(cuboid::taskText(cuboid.width, cuboid.depth, cuboid.height));
        const int mx = static_cast<int>(roundHalfEven(Image1->width() / 2.0));
        const int my = static_cast<int>(roundHalfEven(Image1->height() / 2.0));
        Raster(mx, my, mx, my);
    }
}

void GeometryBoardWindow::Raster(int Mx, int My, int Lx, int Ly) {
    Image1->canvas().fill(Qt::white);
    for (const cuboid::Segment& line : cuboid::gridLines(Mx, My, Lx, Ly))
        drawLine(line.from, line.to, squaredpaper::Ink);
    const auto Punkt = [this](QPoint cross, QPoint name) {
        write(cross, QStringLiteral("X"), Black);
        write(name, QStringLiteral("A"), Black);
    };
    const cuboid::StartMark start = cuboid::startMark(Mx, My);
    Punkt(start.cross, start.name);
}

void GeometryBoardWindow::Aspiegeln(const QColor& colour) {
    const QString names[3] = {QStringLiteral("x A`"), QStringLiteral("x B`"),
                              QStringLiteral("x C`")};
    std::array<QPoint, 3> images;
    for (int i = 0; i < 3; ++i) {
        images[i] = reflection::inLine(corners()[i], task.mirrorLine[0], task.mirrorLine[1]);
        drawLine(corners()[i], images[i], colour, true);
        write(boardtools::namedPointText(images[i]), names[i], Black);
    }
    drawOutline(images, colour);
}

void GeometryBoardWindow::Pspiegeln(bool constructionLines, const QColor& outline) {
    const QString names[3] = {QStringLiteral("x A`"), QStringLiteral("x B`"),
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

void GeometryBoardWindow::Button1Click() {
    Leeren();
}

void GeometryBoardWindow::Button2Click() {
    const QPoint centre(static_cast<int>(roundHalfEven(Image1->width() / 2.0)),
                        static_cast<int>(roundHalfEven(Image1->height() / 2.0)));
    const boardtasks::CuboidTask& cuboid = task.cuboid;
    for (const cuboid::Segment& edge :
         cuboid::solutionEdges(cuboid.width, cuboid.depth, cuboid.height, centre))
        drawLine(edge.from, edge.to, Red, edge.dotted);
}

void GeometryBoardWindow::Button3Click() {
    Pon = true;
}

void GeometryBoardWindow::Button4Click() {
    Pgon = true;
}

void GeometryBoardWindow::Button5Click() {
    switch (task.kind) {
    case Task::Axis:
        Aspiegeln(Red);
        break;
    case Task::Point:
        Pspiegeln(true, Red);
        break;
    case Task::FindLine:
        drawLine(task.mirrorLine[0], task.mirrorLine[1], Red);
        break;
    case Task::FindPoint:
        Pspiegeln(true, Blue);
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

void GeometryBoardWindow::RadioButton1Click() {
    Pon = true;
    Pgon = false;
    Label2->setText(QStringLiteral("Klicke mit der linken Maustaste auf den Punkt"));
}

void GeometryBoardWindow::RadioButton2Click() {
    Pgon = true;
    Pon = false;
    Label2->setText(QStringLiteral(
        "Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt"));
}

void GeometryBoardWindow::RadioButton3Click() {
    Pon = false;
    Pgon = false;
    Label2->setText(QStringLiteral(
        "Ziehe die Maus mit gedrückter linker Maustaste vom Anfangs- bis zum Endpunkt"));
}

void GeometryBoardWindow::answer(angles::AngleType type) {
    Label2->setText(
        verdictText(angles::isOfType(type, angles::theta(task.angle.w, task.angle.w1))));
}

void GeometryBoardWindow::RadioButton4MouseDown() {
    answer(angles::AngleType::Right);
}

void GeometryBoardWindow::RadioButton5MouseDown() {
    answer(angles::AngleType::Straight);
}

void GeometryBoardWindow::RadioButton6MouseDown() {
    answer(angles::AngleType::Acute);
}

void GeometryBoardWindow::RadioButton7MouseDown() {
    answer(angles::AngleType::Obtuse);
}

void GeometryBoardWindow::RadioButton8MouseDown() {
    answer(angles::AngleType::Reflex);
}

GeometryBoardWindow::AnswerHandler
GeometryBoardWindow::answerHandler(const QObject* control) const {
    if (control == RadioButton4)
        return &GeometryBoardWindow::RadioButton4MouseDown;
    if (control == RadioButton5)
        return &GeometryBoardWindow::RadioButton5MouseDown;
    if (control == RadioButton6)
        return &GeometryBoardWindow::RadioButton6MouseDown;
    if (control == RadioButton7)
        return &GeometryBoardWindow::RadioButton7MouseDown;
    if (control == RadioButton8)
        return &GeometryBoardWindow::RadioButton8MouseDown;
    return nullptr;
}

bool GeometryBoardWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto handler = answerHandler(watched);
    if (!handler)
        return ModalWindow::eventFilter(watched, event);
    // A double click's second press arrives as a double-click event; it is a
    // press on the answer all the same.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        pressAnswered = watched;
        runHandler(this, [this, handler] { (this->*handler)(); });
    }
    // Every choice by keyboard starts with a key on an answer, and a release
    // of another button than the left one clicks nothing: a press that never
    // became a click must not swallow the next choice.
    if (event->type() == QEvent::KeyPress ||
        (event->type() == QEvent::MouseButtonRelease &&
         static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton))
        pressAnswered = nullptr;
    return ModalWindow::eventFilter(watched, event);
}

void GeometryBoardWindow::Image1MouseDown(Qt::MouseButton, int X, int Y) {
    Pa[0] = QPoint(X, Y);
}

void GeometryBoardWindow::Image1MouseUp(Qt::MouseButton, int X, int Y) {
    Pa[1] = QPoint(X, Y);
    boardtools::RadioTool tool = boardtools::RadioTool::Point;
    if (RadioButton2->isChecked())
        tool = boardtools::RadioTool::SolidLine;
    else if (RadioButton3->isChecked())
        tool = boardtools::RadioTool::DottedLine;
    const boardtools::Stroke stroke =
        boardtools::strokeOf(task.kind, Pon, Pgon, tool, Pa[0], Pa[1]);
    if (stroke.line)
        drawLine(Pa[0], Pa[1], Green, stroke.dotted);
    if (stroke.mark)
        write(boardtools::pupilMarkText(stroke.markAt), QStringLiteral("X"), stroke.markColour);
    Pon = false;
    Pgon = false;
}
