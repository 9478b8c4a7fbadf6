// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QWidget>

class PaintSurface;

// Drawing on a PaintSurface's bitmap, pixel-true and without antialiasing, with the
// pixel conventions the drills are written for:
// - a line from A to B paints A up to, but not including, B;
// - Rectangle(x1, y1, x2, y2) covers the pixels x1 ... x2 - 1, y1 ... y2 - 1:
//   its outline in the pen, its inside in the brush;
// - coordinates are logical pixels of the control, whatever the screen's
//   device pixel ratio (the bitmap itself is kept at that ratio, so a canvas
//   stays crisp on a HiDPI screen).
class PaintCanvas {
public:
    enum class PenStyle { Solid, Dot };
    enum class BrushStyle { Solid, Clear };

    struct PenSettings {
        QColor color = Qt::black;
        PenStyle style = PenStyle::Solid;
    } pen;
    struct BrushSettings {
        QColor color = Qt::white;
        BrushStyle style = BrushStyle::Solid;
    } brush;
    struct FontSettings {
        QColor color = Qt::black;
        int size = 0; // points; 0 keeps the control's font size
    } font;

    explicit PaintCanvas(PaintSurface& owner) : m_owner(owner) {}

    void moveTo(int x, int y) { m_penPos = QPoint(x, y); }
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2);
    // A closed polygon: inside in the brush (unless the brush is clear),
    // outline in the pen. Every pixel whose point lies inside is filled; the
    // outline paints every corner and, between corners, the pixel nearest to
    // the exact edge, so a polygon in one colour covers exactly its closed
    // area, slanted edges rounded to the nearest pixel.
    void polygon(const QPolygon& points);
    // An arc of the ellipse in the box (x1, y1)-(x2, y2), anticlockwise on the
    // screen from the direction of (sx, sy) to the direction of (ex, ey), both
    // seen from the box's centre; the whole ellipse when the two coincide.
    void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey);
    // Text with its top left corner at (x, y), transparent background.
    void textOut(int x, int y, const QString& text);
    // Fills the whole bitmap with a colour.
    void fill(const QColor& color);

    QColor pixel(int x, int y) const;

private:
    PaintSurface& m_owner;
    QPoint m_penPos;
};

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

    // Called after drawing; schedules a repaint.
    void drawingChanged();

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
    friend class PaintCanvas;
    qreal pixelRatio() const;

    PaintCanvas m_canvas{*this};
    QImage m_bitmap;
};
