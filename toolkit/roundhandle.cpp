// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/roundhandle.h"

#include <QMouseEvent>
#include <QPainter>

RoundHandle::RoundHandle(QWidget* parent) : QWidget(parent) {}

void RoundHandle::setBrushColor(const QColor& color) {
    m_brushColor = color;
    update();
}

void RoundHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brushColor);
    // Half a pixel in, so the outline lies on whole pixels inside the control.
    const int side = qMin(width(), height());
    painter.drawEllipse(QRectF((width() - side) / 2.0 + 0.5, (height() - side) / 2.0 + 0.5,
                               side - 1.0, side - 1.0));
}

// The window connects its handlers to these signals, each run inside
// runHandler there, as a button's click is.
void RoundHandle::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseDown(event->button(), p.x(), p.y());
}

void RoundHandle::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseMove(event->buttons(), p.x(), p.y());
}

void RoundHandle::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseUp(event->button(), p.x(), p.y());
}
