// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/unit7.h"

#include "drills/measurement/areafigure.h"
#include "geometry/squaredpaper.h"
#include "record/score.h"
#include "runtime/handler.h"
#include "runtime/random.h"
#include "runtime/rounding.h"

#include <QEvent>

namespace {

// Sets an area exercise: a green figure on squared paper and a typed answer judged against it. The
// window caption selects the kind through changeEvent, Button1Click paints a figure and stores its
// size in Erg as a number of boxes, and Button2Click converts Erg to cm² and scores the answer.
// Since the conversion overwrites Erg, the buttons swap after both steps, and a new figure comes
// before the next judgement.
const QColor Green(0, 128, 0);
// The score table's row of this drill.
constexpr score::Family ScoreRow = score::Family::Flaechenberechnungen;

QString hint() {
    return QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!");
}

} // namespace

TForm7::TForm7(QWidget* parent) : TForm(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    Edit1->setFocus();
    // Comes last because FormCreate writes to ergebnis and paints on Image1, which setupUi has to
    // create first.
    runHandler(this, [this] { FormCreate(); });
}

void TForm7::changeEvent(QEvent* event) {
    // Other change events, such as a new font or style, arrive here too and must leave the figure
    // kind alone.
    if (event->type() == QEvent::WindowTitleChange)
        figure = areafigure::figureKind(windowTitle());
    // Passed on in every case, so that the base class still does its own work for the event.
    TForm::changeEvent(event);
}

void TForm7::FormCreate() {
    Randomize();
    ergebnis->setText(hint());
    drawPaper();
}

void TForm7::drawPaper() {
    const int halfWidth = static_cast<int>(RoundHalfEven(Image1->width() / 2.0));
    const int halfHeight = static_cast<int>(RoundHalfEven(Image1->height() / 2.0));
    // With centre and half extents equal, the paper starts at the image's left and top edge, and
    // the axes start at Margin.
    Koordinatenachse(halfWidth, halfHeight, halfWidth, halfHeight);
}

void TForm7::Koordinatenachse(int Mx, int My, int Lx, int Ly) {
    TCanvas& canvas = Image1->Canvas();
    canvas.Pen.Color = Qt::black;
    canvas.Pen.Style = TCanvas::PenStyle::Solid;
    // Button1Click leaves pen and brush green, so both are set anew before the background is
    // filled.
    canvas.Brush.Color = Qt::white;
    canvas.Brush.Style = TCanvas::BrushStyle::Solid;
    canvas.Rectangle(0, 0, Image1->width(), Image1->height());
    canvas.Pen.Color = squaredpaper::Ink;
    for (const QLine& line : squaredpaper::lines(areafigure::paperAround(Mx, My, Lx, Ly)))
        canvas.Line(line.x1(), line.y1(), line.x2(), line.y2());
    // The axes through the centre, over the same extents as the paper's lines;
    // they fall on its middle lines.
    const int left = Mx - Lx + squaredpaper::Margin;
    const int right = Mx + Lx - squaredpaper::Margin;
    const int top = My - Ly + squaredpaper::Margin;
    const int bottom = My + Ly - squaredpaper::Margin;
    canvas.Line(left, My, right, My);
    canvas.Line(Mx, top, Mx, bottom);
}

void TForm7::Button1Click() {
    Button2->show();
    Button1->hide();
    ergebnis->setText(hint());
    StaticText3->clear();
    Edit1->clear();
    Erg = 1;
    // Counted when the task is set, not when it is answered; Button2Click adds the right or wrong
    // mark.
    score::countTask(ScoreRow);
    drawPaper();

    TCanvas& canvas = Image1->Canvas();
    canvas.Pen.Color = Green;
    canvas.Brush.Color = Green;
    switch (figure) {
    case areafigure::FigureKind::Staircase: {
        const auto boxes = areafigure::staircaseBoxes(areafigure::drawStaircase());
        for (const areafigure::Box& box : boxes) {
            const QRect pixels = areafigure::boxPixels(box);
            canvas.Rectangle(pixels.left(), pixels.top(), pixels.right() + 1, pixels.bottom() + 1);
        }
        // The area is the number of boxes painted, so 12 boxes give 12.0 until Button2Click
        // converts them.
        Erg = static_cast<double>(boxes.size());
        break;
    }
    case areafigure::FigureKind::Trapezoid: {
        const areafigure::Trapezoid shape = areafigure::drawTrapezoid();
        canvas.Polygon(areafigure::trapezoidCorners(shape));
        Erg = areafigure::trapezoidBoxes(shape);
        break;
    }
    case areafigure::FigureKind::None:
        break;
    }
    Edit1->setFocus();
}

void TForm7::Button2Click() {
    // Erg is a double, so a number of boxes that does not divide evenly keeps its fraction.
    Erg = Erg / areafigure::BoxesPerCm2;
    if (areafigure::isRightArea(Erg, Edit1->text())) {
        ergebnis->setText(score::verdict(true));
        score::countRight(ScoreRow);
    } else {
        ergebnis->setText(score::verdict(false));
        StaticText3->setText(areafigure::correction(Erg));
        score::countWrong(ScoreRow);
    }
    Button1->show();
    Button2->hide();
}
