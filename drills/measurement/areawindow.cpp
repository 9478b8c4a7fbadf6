// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/areawindow.h"

#include "drills/measurement/areafigure.h"
#include "geometry/squaredpaper.h"
#include "record/session.h"
#include "runtime/random.h"
#include "runtime/rounding.h"
#include "toolkit/handler.h"

namespace {

const QColor Green(0, 128, 0);

QString hint() {
    return QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!");
}

} // namespace

AreaWindow::AreaWindow(Session& session, QWidget* parent) : ModalWindow(parent), session(session) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    Edit1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void AreaWindow::setUpFigure(areafigure::FigureKind kind) {
    figure = kind;
    setWindowTitle(areafigure::captionOf(figure));
}

void AreaWindow::FormCreate() {
    seedRandomFromClock();
    ergebnis->setText(hint());
    drawPaper();
}

void AreaWindow::drawPaper() {
    const int halfWidth = static_cast<int>(roundHalfEven(Image1->width() / 2.0));
    const int halfHeight = static_cast<int>(roundHalfEven(Image1->height() / 2.0));
    Koordinatenachse(halfWidth, halfHeight, halfWidth, halfHeight);
}

void AreaWindow::Koordinatenachse(int Mx, int My, int Lx, int Ly) {
    PaintCanvas& canvas = Image1->canvas();
    canvas.pen.color = Qt::black;
    canvas.pen.style = PaintCanvas::PenStyle::Solid;
    canvas.brush.color = Qt::white;
    canvas.brush.style = PaintCanvas::BrushStyle::Solid;
    canvas.rectangle(0, 0, Image1->width(), Image1->height());
    canvas.pen.color = squaredpaper::Ink;
    for (const QLine& line : squaredpaper::lines(areafigure::paperAround(Mx, My, Lx, Ly)))
        canvas.line(line.x1(), line.y1(), line.x2(), line.y2());
    // The axes through the centre, over the same extents as the paper's lines;
    // they fall on its middle lines.
    const int left = Mx - Lx + squaredpaper::Margin;
    const int right = Mx + Lx - squaredpaper::Margin;
    const int top = My - Ly + squaredpaper::Margin;
    const int bottom = My + Ly - squaredpaper::Margin;
    canvas.line(left, My, right, My);
    canvas.line(Mx, top, Mx, bottom);
}

void AreaWindow::Button1Click() {
    Button2->show();
    Button1->hide();
    ergebnis->setText(hint());
    StaticText3->clear();
    Edit1->clear();
    Erg = 1;
    session.countTask(ScoreRow::Area);
    drawPaper();

    PaintCanvas& canvas = Image1->canvas();
    canvas.pen.color = Green;
    canvas.brush.color = Green;
    switch (figure) {
    case areafigure::FigureKind::Staircase: {
        const auto boxes = areafigure::staircaseBoxes(areafigure::drawStaircase());
        for (const areafigure::Box& box : boxes) {
            const QRect pixels = areafigure::boxPixels(box);
            canvas.rectangle(pixels.left(), pixels.top(), pixels.right() + 1, pixels.bottom() + 1);
        }
        Erg = static_cast<double>(boxes.size());
        break;
    }
    case areafigure::FigureKind::Trapezoid: {
        const areafigure::Trapezoid shape = areafigure::drawTrapezoid();
        canvas.polygon(areafigure::trapezoidCorners(shape));
        Erg = areafigure::trapezoidBoxes(shape);
        break;
    }
    case areafigure::FigureKind::None:
        break;
    }
    Edit1->setFocus();
}

void AreaWindow::Button2Click() {
    Erg = Erg / areafigure::BoxesPerCm2;
    const bool right = areafigure::isRightArea(Erg, Edit1->text());
    if (!right)
        StaticText3->setText(areafigure::correction(Erg));
    session.judge(ergebnis, ScoreRow::Area, right);
    Button1->show();
    Button2->hide();
}
