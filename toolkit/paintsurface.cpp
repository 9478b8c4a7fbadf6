// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paintsurface.h"

#include <QMouseEvent>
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
        QPainter painter(&m_owner.bitmap());
        int dotCounter = 0;
        paintSegment(painter, m_penPos, QPoint(x, y), pen, dotCounter);
        m_owner.drawingChanged();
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
    QPainter painter(&m_owner.bitmap());
    preparePainter(painter);
    if (brush.style == BrushStyle::Solid)
        painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush.color);
    if (pen.style == PenStyle::Solid) {
        // Four one-pixel bands: exact at any screen scale.
        painter.fillRect(QRect(x1, y1, x2 - x1, 1), pen.color);
        painter.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), pen.color);
        painter.fillRect(QRect(x1, y1, 1, y2 - y1), pen.color);
        painter.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), pen.color);
        m_owner.drawingChanged();
        return;
    }
    QPen outline = makePen(pen);
    outline.setCapStyle(Qt::SquareCap);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    m_owner.drawingChanged();
}

void PaintCanvas::fillRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    QPainter painter(&m_owner.bitmap());
    preparePainter(painter);
    painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush.color);
    m_owner.drawingChanged();
}

void PaintCanvas::polygon(const QPolygon& points) {
    if (points.isEmpty())
        return;
    QPainter painter(&m_owner.bitmap());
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
    m_owner.drawingChanged();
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
    QPainter painter(&m_owner.bitmap());
    preparePainter(painter);
    painter.setPen(makePen(pen));
    painter.setBrush(Qt::NoBrush);
    // On a screen scaled by 2 or more a logical pen is several device pixels
    // wide and Qt centres it on the logical grid line, half a logical pixel off
    // the pixels it stands for.
    if (painter.device()->devicePixelRatioF() > 1.0)
        painter.translate(0.5, 0.5);
    painter.drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), qRound(start * 16), qRound(span * 16));
    m_owner.drawingChanged();
}

void PaintCanvas::textOut(int x, int y, const QString& text) {
    QPainter painter(&m_owner.bitmap());
    preparePainter(painter);
    QFont textFont = m_owner.font();
    if (font.size > 0)
        textFont.setPointSize(font.size);
    textFont.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(textFont);
    painter.setPen(font.color);
    const QFontMetrics metrics(textFont);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    m_owner.drawingChanged();
}

void PaintCanvas::fill(const QColor& color) {
    m_owner.bitmap().fill(color);
    m_owner.drawingChanged();
}

QColor PaintCanvas::pixel(int x, int y) const {
    const QImage& image = m_owner.bitmap();
    const qreal ratio = image.devicePixelRatio();
    const QPoint device(qFloor(x * ratio), qFloor(y * ratio));
    if (!image.rect().contains(device))
        return {};
    return image.pixelColor(device);
}

PaintSurface::PaintSurface(QWidget* parent) : QWidget(parent) {}

qreal PaintSurface::pixelRatio() const {
    return qMax<qreal>(1.0, devicePixelRatioF());
}

QImage& PaintSurface::bitmap() {
    const qreal ratio = pixelRatio();
    const QSize wanted = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    if (m_bitmap.isNull() || m_bitmap.devicePixelRatio() != ratio ||
        m_bitmap.width() < wanted.width() || m_bitmap.height() < wanted.height()) {
        QImage fresh(wanted.expandedTo(m_bitmap.size()), QImage::Format_ARGB32_Premultiplied);
        fresh.setDevicePixelRatio(ratio);
        fresh.fill(Qt::white);
        if (!m_bitmap.isNull()) {
            QPainter painter(&fresh);
            painter.drawImage(QPoint(0, 0), m_bitmap);
        }
        m_bitmap = fresh;
    }
    return m_bitmap;
}

void PaintSurface::drawingChanged() {
    update();
}

void PaintSurface::paintEvent(QPaintEvent* event) {
    if (m_bitmap.isNull())
        return;
    QPainter painter(this);
    // Qt copies a picture in one go only into a single rectangle. Into a
    // region of several (the board beneath the set square, less the panel in
    // front of it) it takes a general path that hands the rows to worker
    // threads, and on a busy machine waiting for them costs more than the copy.
    // So each rectangle is drawn on its own. At a fractional screen scale a
    // rectangle's edge can fall inside a device pixel; there the picture is
    // drawn once and Qt clips it, so no pixel is drawn twice or left out.
    const QRegion& region = event->region();
    const qreal ratio = devicePixelRatioF();
    if (region.rectCount() > 1 && ratio == std::floor(ratio)) {
        for (const QRect& rect : region) {
            painter.setClipRect(rect);
            painter.drawImage(QPoint(0, 0), m_bitmap);
        }
        return;
    }
    painter.drawImage(QPoint(0, 0), m_bitmap);
}

// The window connects its handlers to these signals, each run inside
// runHandler there, as a button's click is.
void PaintSurface::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseDown(event->button(), p.x(), p.y());
}

void PaintSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseMove(event->buttons(), p.x(), p.y());
}

void PaintSurface::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseUp(event->button(), p.x(), p.y());
}
