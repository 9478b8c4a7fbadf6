// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paintcanvas.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

QPen makePen(const PaintCanvas::PenSettings& pen) {
    QPen qpen(pen.color);
    qpen.setWidth(1);
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen.style == PaintCanvas::PenStyle::Dot)
        qpen.setDashPattern({2.0, 2.0});
    return qpen;
}

// The whole number nearest to delta * step / steps, halves rounded upwards, so
// that an edge covers the same pixels whichever way it is drawn.
int nearestOffset(int delta, int step, int steps) {
    if (steps == 0)
        return 0;
    const long long numerator = 2LL * delta * step + steps;
    const long long denominator = 2LL * steps;
    const long long quotient = numerator / denominator;
    return static_cast<int>(numerator % denominator < 0 ? quotient - 1 : quotient);
}

// The one rasteriser of lines and outlines: one pixel per step along the
// longer axis, each the pixel nearest to the exact segment, starting with
// `from` and leaving out `to`. Drawn the other way round, the same pixels are
// painted except the two ends, so a line keeps its place whichever of its
// ends it starts from. Qt's own thin lines do not: towards smaller
// coordinates they leave out the first pixel instead of the last.
//
// A dotted pen paints two pixels and leaves out two; `dotCounter` carries the
// pattern on from one segment to the next.
void paintSegment(QPainter& painter, QPoint from, QPoint to, const PaintCanvas::PenSettings& pen,
                  int& dotCounter) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // Neighbouring pixels in one row or one column are filled as one band:
    // the squared paper's long lines cost one fill each, not one per pixel.
    // The band covers exactly the pixels it joins, at any screen scale, since
    // Qt rounds each edge of a filled rectangle on its own.
    QRect band;
    const auto fill = [&] {
        if (!band.isNull())
            painter.fillRect(band, pen.color);
        band = QRect();
    };
    for (int step = 0; step < steps; ++step, ++dotCounter) {
        if (pen.style == PaintCanvas::PenStyle::Dot && dotCounter % 4 >= 2) {
            fill();
            continue;
        }
        const QPoint pixel(from.x() + nearestOffset(dx, step, steps),
                           from.y() + nearestOffset(dy, step, steps));
        const bool inRow = band.height() == 1 && pixel.y() == band.top() &&
                           (pixel.x() == band.left() - 1 || pixel.x() == band.right() + 1);
        const bool inColumn = band.width() == 1 && pixel.x() == band.left() &&
                              (pixel.y() == band.top() - 1 || pixel.y() == band.bottom() + 1);
        if (!band.isNull() && (inRow || inColumn)) {
            band = band.united(QRect(pixel, QSize(1, 1)));
        } else {
            fill();
            band = QRect(pixel, QSize(1, 1));
        }
    }
    fill();
}

void preparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

} // namespace

void PaintCanvas::lineTo(int x, int y) {
    if (QPoint(x, y) != m_penPos) {
        QPainter painter(&image());
        int dotCounter = 0;
        paintSegment(painter, m_penPos, QPoint(x, y), pen, dotCounter);
        changed();
    }
    m_penPos = QPoint(x, y);
}

void PaintCanvas::line(int x1, int y1, int x2, int y2) {
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void PaintCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1)
        return;
    QPainter painter(&image());
    preparePainter(painter);
    if (brush.style == BrushStyle::Solid)
        painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush.color);
    if (pen.style == PenStyle::Solid) {
        // Four one-pixel bands: exact at any screen scale.
        painter.fillRect(QRect(x1, y1, x2 - x1, 1), pen.color);
        painter.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), pen.color);
        painter.fillRect(QRect(x1, y1, 1, y2 - y1), pen.color);
        painter.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), pen.color);
        changed();
        return;
    }
    QPen outline = makePen(pen);
    outline.setCapStyle(Qt::SquareCap);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    changed();
}

void PaintCanvas::fillRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    QPainter painter(&image());
    preparePainter(painter);
    painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush.color);
    changed();
}

void PaintCanvas::polygon(const QPolygon& points) {
    if (points.isEmpty())
        return;
    QPainter painter(&image());
    preparePainter(painter);
    if (brush.style == BrushStyle::Solid) {
        // Qt fills the pixels whose centres lie inside; shifted by half a
        // pixel, that is every pixel whose own point lies inside, the same
        // grid on which the outline below and all lines are drawn.
        painter.save();
        painter.translate(0.5, 0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush.color);
        painter.drawPolygon(points);
        painter.restore();
    }
    // The outline is rasterised like every line, not by Qt, whose thin
    // slanted lines can stray a whole pixel off the edge. The last pixel of an
    // edge is the first of the next one; a polygon of one point is one pixel.
    int dotCounter = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPoint from = points[i];
        const QPoint to = points[(i + 1) % points.size()];
        if (from != to) {
            paintSegment(painter, from, to, pen, dotCounter);
            continue;
        }
        const bool gap = pen.style == PenStyle::Dot && dotCounter % 4 >= 2;
        ++dotCounter;
        if (!gap)
            painter.fillRect(QRect(from, QSize(1, 1)), pen.color);
    }
    changed();
}

void PaintCanvas::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
    const QRectF box(QPointF(x1, y1), QPointF(x2, y2));
    const QPointF centre = box.center();
    // Screen y grows downwards; Qt's arc angles grow anticlockwise on screen.
    const double start = qRadiansToDegrees(std::atan2(-(sy - centre.y()), sx - centre.x()));
    const double end = qRadiansToDegrees(std::atan2(-(ey - centre.y()), ex - centre.x()));
    double span = std::fmod(end - start + 720.0, 360.0);
    if (span <= 0.0)
        span = 360.0;
    QPainter painter(&image());
    preparePainter(painter);
    painter.setPen(makePen(pen));
    painter.setBrush(Qt::NoBrush);
    // On a screen scaled by 2 or more a logical pen is several device pixels
    // wide and Qt centres it on the logical grid line, half a logical pixel off
    // the pixels it stands for.
    if (painter.device()->devicePixelRatioF() > 1.0)
        painter.translate(0.5, 0.5);
    painter.drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), qRound(start * 16), qRound(span * 16));
    changed();
}

void PaintCanvas::textOut(int x, int y, const QString& text) {
    QPainter painter(&image());
    preparePainter(painter);
    QFont textFont = m_target.font();
    if (font.size > 0)
        textFont.setPointSize(font.size);
    textFont.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(textFont);
    painter.setPen(font.color);
    const QFontMetrics metrics(textFont);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    changed();
}

void PaintCanvas::fill(const QColor& color) {
    image().fill(color);
    changed();
}

QColor PaintCanvas::pixel(int x, int y) const {
    const QImage& drawn = m_target.image();
    const qreal ratio = drawn.devicePixelRatio();
    const QPoint device(qFloor(x * ratio), qFloor(y * ratio));
    if (!drawn.rect().contains(device))
        return {};
    return drawn.pixelColor(device);
}
