// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/arithmetic/cleveraddition.h"
#include "toolkit/paintsurface.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

// A number tile of clever addition: a small card with its number drawn on
// its own canvas, which the pupil drags with the left mouse button into the
// bracket pattern of the window. The grabbed point stays under the pointer;
// the tile neither snaps into a gap nor is kept inside the window.
//
// A pupil without a mouse reaches the tile with Tab and carries it with the
// arrow keys; Enter or Space puts it down. The keys speak through the tile's
// own mouse signals (press on the first step, a move per step, release on
// Enter), so whatever a drag does, the keyboard does the same. The tile that
// has the focus tells its keys in a tooltip, which shows as Tab brings the
// pupil there.
class NumberTile : public PaintSurface {
    Q_OBJECT
public:
    explicit NumberTile(QWidget* parent = nullptr);

    // Where inside the tile the left button went down, in tile coordinates.
    QPoint grabOffset;
    // The tile is being dragged.
    bool dragging = false;
    // The number on the tile.
    std::int32_t value = 0;

    // Gives the tile the number, puts it at its home position homeIndex
    // (0 ... 4) and draws it.
    void deal(std::int32_t number, int homeIndex);

    // The window's places, which the tile's accessible name tells.
    std::function<cleveraddition::Pattern()> pattern;

    static constexpr int TileWidth = 55;
    static constexpr int TileHeight = 50;
    // Home position of the tile with this index: a row above the bracket
    // pattern.
    static QPoint homePosition(int index) { return {50 + 70 * index, 50}; }
    // How far an arrow key carries the tile, and with Shift.
    static constexpr int KeyStep = 5;
    static constexpr int FastKeyStep = 25;
    // The focus frame's width in pixels.
    static constexpr int FocusFrameWidth = 3;

    // The keys that carry a tile, as its tooltip and its accessible
    // description tell them.
    static QString keys();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The tile's own handlers of its mouse signals: the left button picks it
    // up at the grabbed point, the pointer carries it, any release lets go.
    void pickUp(Qt::MouseButton button, int x, int y);
    void followPointer(int x, int y);
    void letGo();

    // Picks the tile up if the keys do not hold it yet and moves it by the step.
    void carry(QPoint by);
    // Puts the tile down where it stands, as releasing the mouse there would.
    void drop();
    // Tells assistive technology the number and where the tile stands.
    void updateName();

    // The keys hold the tile (the mouse button does not).
    bool m_keyHeld = false;
};
