// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paintsurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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
