// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QString>
#include <functional>
#include <utility>

// The drills' rasteriser: drawing on an image, pixel-true and without
// antialiasing, with the pixel conventions the drills are written for:
// - a line from A to B paints A up to, but not including, B;
// - Rectangle(x1, y1, x2, y2) covers the pixels x1 ... x2 - 1, y1 ... y2 - 1:
//   its outline in the pen, its inside in the brush;
// - coordinates are logical pixels of the control, whatever the screen's
//   device pixel ratio (the image itself is kept at that ratio, so a canvas
//   stays crisp on a HiDPI screen).
// It knows no widget: a PaintSurface shows what is drawn, and a test draws on
// a plain image.
class PaintCanvas {
public:
    // What the canvas draws on: `image` is asked for the image before every
    // drawing (so that its owner can create or grow it then), `font` for the
    // font text is drawn in, and `changed` is told after every drawing.
    struct Target {
        std::function<QImage&()> image;
        std::function<QFont()> font;
        std::function<void()> changed;
    };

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

    explicit PaintCanvas(Target target) : m_target(std::move(target)) {}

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
    // Fills the whole image with a colour.
    void fill(const QColor& color);

    QColor pixel(int x, int y) const;

private:
    QImage& image() { return m_target.image(); }
    void changed() { m_target.changed(); }

    Target m_target;
    QPoint m_penPos;
};
