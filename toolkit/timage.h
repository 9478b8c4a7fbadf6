// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <QWidget>

class TImage;

// Drawing on a TImage's bitmap, pixel-true and without antialiasing, with the
// pixel conventions the drills are written for:
// - a line from A to B paints A up to, but not including, B;
// - Rectangle(x1, y1, x2, y2) covers the pixels x1 ... x2 - 1, y1 ... y2 - 1:
//   its outline in the pen, its inside in the brush;
// - coordinates are logical pixels of the control, whatever the screen's
//   device pixel ratio (the bitmap itself is kept at that ratio, so a canvas
//   stays crisp on a HiDPI screen).
class TCanvas {
public:
    enum class PenStyle { Solid, Dot };
    enum class BrushStyle { Solid, Clear };

    struct PenSettings {
        QColor Color = Qt::black;
        PenStyle Style = PenStyle::Solid;
    } Pen;
    struct BrushSettings {
        QColor Color = Qt::white;
        BrushStyle Style = BrushStyle::Solid;
    } Brush;
    struct FontSettings {
        QColor Color = Qt::black;
        int Size = 0; // points; 0 keeps the control's font size
    } Font;

    explicit TCanvas(TImage& owner) : m_owner(owner) {}

    void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    // A closed polygon: inside in the brush (unless the brush is clear),
    // outline in the pen. Every pixel whose point lies inside is filled; the
    // outline paints every corner and, between corners, the pixel nearest to
    // the exact edge, so a polygon in one colour covers exactly its closed
    // area, slanted edges rounded to the nearest pixel.
    void Polygon(const QPolygon& points);
    // An arc of the ellipse in the box (x1, y1)-(x2, y2), anticlockwise on the
    // screen from the direction of (sx, sy) to the direction of (ex, ey), both
    // seen from the box's centre; the whole ellipse when the two coincide.
    void Arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey);
    // Text with its top left corner at (x, y), transparent background.
    void TextOut(int x, int y, const QString& text);
    // Fills the whole bitmap with a colour.
    void Fill(const QColor& color);

    QColor Pixel(int x, int y) const;

private:
    TImage& m_owner;
    QPoint m_penPos;
};

// The image control: a bitmap of the control's size, created the first time
// something draws on it, shown unscaled from the top left corner; mouse
// presses, moves and releases are reported in control coordinates.
//
// With a transparent colour set, pixels of exactly that colour are not shown,
// so what lies beneath the control shows through.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    TCanvas& Canvas() { return m_canvas; }

    // The bitmap, created at the control's size on first use.
    QImage& Bitmap();
    // Drops the bitmap; the next drawing starts a new white one.
    void ReleaseBitmap();

    void setTransparentColor(const QColor& color);

    // Called after drawing; schedules a repaint.
    void Changed();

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
    friend class TCanvas;
    qreal pixelRatio() const;
    void cutOutTransparentColor();

    TCanvas m_canvas{*this};
    QImage m_bitmap;
    QImage m_released; // the memory of a released bitmap, kept for the next one
    QImage m_shown;    // the bitmap with the transparent colour cut out, premultiplied
    bool m_shownValid = false;
    bool m_transparent = false;
    QColor m_transparentColor;
};
