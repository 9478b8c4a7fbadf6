// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/numbertile.h"

#include "runtime/numbertext.h"
#include "toolkit/arrowkeys.h"
#include "toolkit/handler.h"
#include "toolkit/keyhint.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

NumberTile::NumberTile(QWidget* parent) : PaintSurface(parent) {
    // The number is written in the same family as every text of the window.
    QFont tileFont = font();
    tileFont.setFamily(QStringLiteral("Sans"));
    setFont(tileFont);
    setAccessibleDescription(
        QStringLiteral("Zahlenkärtchen, mit der linken Maustaste in die Klammern zu ziehen. ") +
        keyhint::inOneLine(keys()));
    // Tab reaches the tile; a click leaves the focus where the pupil typed.
    setFocusPolicy(Qt::TabFocus);
    resize(TileWidth, TileHeight);
    // An open hand tells the pupil the card can be picked up.
    setCursor(Qt::OpenHandCursor);
    show();
    // The tile drags itself; its handlers run like every window's, and come
    // before anything else connected to the tile.
    onSignal(this, &PaintSurface::mouseDown, this,
             [this](Qt::MouseButton button, int x, int y) { pickUp(button, x, y); });
    onSignal(this, &PaintSurface::mouseMove, this,
             [this](Qt::MouseButtons, int x, int y) { followPointer(x, y); });
    onSignal(this, &PaintSurface::mouseUp, this, [this](Qt::MouseButton, int, int) { letGo(); });
}

QString NumberTile::keys() {
    return QStringLiteral("Pfeiltasten schieben das Kärtchen, mit Umschalttaste schneller.\n"
                          "Eingabe- oder Leertaste legt es ab.");
}

void NumberTile::deal(std::int32_t number, int homeIndex) {
    value = number;
    move(homePosition(homeIndex));
    PaintCanvas& canvas = this->canvas();
    canvas.pen = PaintCanvas::PenSettings{};
    canvas.brush = PaintCanvas::BrushSettings{};
    // The white card with its frame also wipes the previous number.
    canvas.rectangle(0, 0, TileWidth, TileHeight);
    canvas.font.size = 18;
    canvas.textOut(8, 10, formatInt(value));
    updateName();
}

void NumberTile::updateName() {
    if (!pattern)
        return;
    const cleveraddition::Pattern places = pattern();
    setAccessibleName(cleveraddition::tileName(value, cleveraddition::placeOf(geometry(), places)));
}

void NumberTile::pickUp(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton)
        return;
    dragging = true;
    grabOffset = QPoint(x, y);
    // The card in the pupil's hand lies above the others.
    raise();
    setCursor(Qt::ClosedHandCursor);
}

void NumberTile::followPointer(int x, int y) {
    if (dragging)
        move(pos() + QPoint(x, y) - grabOffset);
}

void NumberTile::letGo() {
    dragging = false;
    setCursor(Qt::OpenHandCursor);
}

void NumberTile::keyPressEvent(QKeyEvent* event) {
    if (arrowkeys::withCommandModifier(*event)) {
        PaintSurface::keyPressEvent(event);
        return;
    }
    if (const auto by = arrowkeys::moveOf(*event, KeyStep, FastKeyStep)) {
        // The tile is on its way; the tooltip would stand in it.
        keyhint::dismiss(this);
        carry(*by);
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        drop();
        break;
    default:
        PaintSurface::keyPressEvent(event);
        return;
    }
    event->accept();
}

void NumberTile::carry(QPoint by) {
    if (!dragging) {
        // Picked up at its middle, as a hand would take it.
        emit mouseDown(Qt::LeftButton, TileWidth / 2, TileHeight / 2);
        m_keyHeld = dragging;
    }
    if (!dragging)
        return;
    const QRect area = parentWidget() ? parentWidget()->rect() : geometry();
    const QPoint step = cleveraddition::keyStep(geometry(), by, area);
    emit mouseMove(Qt::LeftButton, grabOffset.x() + step.x(), grabOffset.y() + step.y());
}

void NumberTile::drop() {
    // A tile not in hand is clicked where it stands: picked up and put down.
    if (!dragging)
        emit mouseDown(Qt::LeftButton, TileWidth / 2, TileHeight / 2);
    m_keyHeld = false;
    emit mouseUp(Qt::LeftButton, grabOffset.x(), grabOffset.y());
}

void NumberTile::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        keyhint::show(this, keys(), rect());
    else
        setToolTip(keys());
    PaintSurface::focusInEvent(event);
}

void NumberTile::focusOutEvent(QFocusEvent* event) {
    // Leaving the tile with Tab, or the window closing, lets go of it where it
    // stands, so it never stays stuck to a later mouse move.
    if (m_keyHeld && dragging)
        drop();
    m_keyHeld = false;
    keyhint::hide(this);
    PaintSurface::focusOutEvent(event);
}

void NumberTile::moveEvent(QMoveEvent* event) {
    updateName();
    PaintSurface::moveEvent(event);
}

void NumberTile::paintEvent(QPaintEvent* event) {
    PaintSurface::paintEvent(event);
    if (!hasFocus())
        return;
    // A broad frame in the desktop's highlight colour marks the tile the keys
    // move; it lies over the card's own edge, clear of the number.
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Highlight), FocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = FocusFrameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
