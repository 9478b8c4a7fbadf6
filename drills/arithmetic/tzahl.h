// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/timage.h"

#include <QPoint>
#include <cstdint>

// A number tile of clever addition: a small card with its number drawn on
// its own canvas, which the pupil drags with the left mouse button into the
// bracket pattern of the window. The grabbed point stays under the pointer;
// the tile neither snaps into a gap nor is kept inside the window.
class TZahl : public TImage {
    Q_OBJECT
public:
    explicit TZahl(QWidget* parent = nullptr);

    // Where inside the tile the left button went down, in tile coordinates.
    QPoint Mausclpos;
    // The tile is being dragged.
    bool Imove = false;
    // The number on the tile.
    std::int32_t Wert = 0;

    // Gives the tile the number value, puts it at home position Nr (0 ... 4)
    // and draws it. Neu sets the tile up the first time; the parent window is
    // given when the tile is constructed.
    void Bilden(std::int32_t value, std::uint16_t Nr, bool Neu);

    static constexpr int TileWidth = 55;
    static constexpr int TileHeight = 50;
    // Home position of tile Nr: a row above the bracket pattern.
    static QPoint homePosition(int Nr) { return QPoint(50 + 70 * Nr, 50); }

private:
    // The tile's own handlers of its mouse signals.
    void MouseDown(Qt::MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp();
};
