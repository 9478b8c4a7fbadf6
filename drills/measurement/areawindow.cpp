// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/areawindow.h"

#include "drills/measurement/areafigure.h"
#include "geometry/squaredpaper.h"
#include "record/session.h"
#include "runtime/random.h"
#include "runtime/rounding.h"

namespace {

// Paints a green figure on squared paper and judges the area typed for it. setUpFigure fixes the
// kind, onNewTask paints such a figure and leaves its size in area as a number of boxes, and
// onCheck converts that number to cm² and compares it with the typed text. The shape itself is not
// kept, so a pending task rests on area alone. The conversion overwrites area, which is why the
// two buttons take turns.
const QColor Green(0, 128, 0);

QString hint() {
    return QStringLiteral("Das Ergebnis bitte mit Punkt statt Komma eingeben!");
}

} // namespace

AreaWindow::AreaWindow(Session& session, QWidget* parent)
    : ModalWindow(parent), m_session(session) {
    setupUi(this);
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(checkButton, [this] { onCheck(); });
    finishLayout();
    answerEdit->setFocus();
    seedRandomFromClock();
    verdictLabel->setText(hint());
    drawPaper();
}

// Touches neither area nor the image: a figure already on display is still judged by its own area,
// and the new kind counts from the next onNewTask.
void AreaWindow::setUpFigure(areafigure::FigureKind kind) {
    m_figure = kind;
    setWindowTitle(areafigure::captionOf(m_figure));
}

void AreaWindow::drawPaper() {
    // Dividing by 2.0 keeps the half of an odd size for the rounding to settle: a width of 301
    // arrives as 150.5.
    const int halfWidth = static_cast<int>(roundHalfEven(paperImage->width() / 2.0));
    const int halfHeight = static_cast<int>(roundHalfEven(paperImage->height() / 2.0));
    drawPaperAround(halfWidth, halfHeight, halfWidth, halfHeight);
}

void AreaWindow::drawPaperAround(int centreX, int centreY, int halfWidth, int halfHeight) {
    PaintCanvas& canvas = paperImage->canvas();
    canvas.pen.color = Qt::black;
    canvas.pen.style = PaintCanvas::PenStyle::Solid;
    canvas.brush.color = Qt::white;
    canvas.brush.style = PaintCanvas::BrushStyle::Solid;
    // Covers the whole image in white, which also wipes the previous figure.
    canvas.rectangle(0, 0, paperImage->width(), paperImage->height());
    canvas.pen.color = squaredpaper::Ink;
    for (const QLine& line :
         squaredpaper::lines(areafigure::paperAround(centreX, centreY, halfWidth, halfHeight)))
        canvas.line(line.x1(), line.y1(), line.x2(), line.y2());
    // The axes through the centre, over the same extents as the paper's lines;
    // they fall on its middle lines.
    const int left = centreX - halfWidth + squaredpaper::Margin;
    const int right = centreX + halfWidth - squaredpaper::Margin;
    const int top = centreY - halfHeight + squaredpaper::Margin;
    const int bottom = centreY + halfHeight - squaredpaper::Margin;
    canvas.line(left, centreY, right, centreY);
    canvas.line(centreX, top, centreX, bottom);
}

void AreaWindow::onNewTask() {
    checkButton->show();
    newTaskButton->hide();
    verdictLabel->setText(hint());
    correctionLabel->clear();
    answerEdit->clear();
    // The value that stays if the switch below draws nothing.
    area = 1;
    m_session.countTask(ScoreRow::Area);
    // Has to come before the colours are set, because it leaves the brush white and the pen in the
    // paper's ink.
    drawPaper();

    PaintCanvas& canvas = paperImage->canvas();
    canvas.pen.color = Green;
    canvas.brush.color = Green;
    switch (m_figure) {
    case areafigure::FigureKind::Staircase: {
        const auto boxes = areafigure::staircaseBoxes(areafigure::drawStaircase());
        for (const areafigure::Box& box : boxes) {
            const QRect pixels = areafigure::boxPixels(box);
            // QRect::right() is left + width - 1, so the 1 restores the far edge: left 10 and
            // width 8 give 17, and 18 is passed.
            canvas.rectangle(pixels.left(), pixels.top(), pixels.right() + 1, pixels.bottom() + 1);
        }
        area = static_cast<double>(boxes.size());
        break;
    }
    case areafigure::FigureKind::Trapezoid: {
        const areafigure::Trapezoid shape = areafigure::drawTrapezoid();
        canvas.polygon(areafigure::trapezoidCorners(shape));
        area = areafigure::trapezoidBoxes(shape);
        break;
    }
    case areafigure::FigureKind::None:
        break;
    }
    answerEdit->setFocus();
}

void AreaWindow::onCheck() {
    // Must precede the comparison and the correction, which both take cm². Running it twice for
    // one figure would divide twice; hiding checkButton below prevents that.
    area = area / areafigure::BoxesPerCm2;
    const bool right = areafigure::isRightArea(area, answerEdit->text());
    if (!right)
        correctionLabel->setText(areafigure::correction(area));
    m_session.judge(verdictLabel, ScoreRow::Area, right);
    newTaskButton->show();
    checkButton->hide();
}
