// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/paintcanvas.h"

#include <QImage>
#include <QWidget>

// The image control: a bitmap of the control's size, created the first time
// something draws on it, shown unscaled from the top left corner; mouse
// presses, moves and releases are reported in control coordinates.
//
// The bitmap has an alpha channel: where it is transparent (filled with
// Qt::transparent and not drawn on since), what lies beneath the control
// shows through.
class PaintSurface : public QWidget {
    Q_OBJECT
public:
    explicit PaintSurface(QWidget* parent = nullptr);

    PaintCanvas& canvas() { return m_canvas; }

    // The bitmap, created white at the control's size on first use.
    QImage& bitmap();

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseMove(Qt::MouseButtons buttons, int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qreal pixelRatio() const;

    QImage m_bitmap;
    PaintCanvas m_canvas{{[this]() -> QImage& { return bitmap(); }, [this] { return font(); },
                          [this] { update(); }}};
};
