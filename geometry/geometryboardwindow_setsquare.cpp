// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's handlers of the set square: switching it on and off,
// turning it with the spin edit, dragging it by its red handle, and switching
// it off whenever the board closes.

#include "geometry/geometryboardwindow.h"
#include "geometry/setsquare.h"
#include "runtime/rounding.h"

namespace {

const QString SwitchOn = QStringLiteral("&Geodreieck an");
const QString SwitchOff = QStringLiteral("&Geodreieck aus");

// Where a new set square's handle goes. The set square's top left corner
// stays this far left of and above the handle's, so the handle covers
// (290, 300) to (310, 320) of the set square: just below its centre of
// rotation at any angle, and a new set square lands at (25, 25).
const QPoint HandleStart(315, 325);
const QPoint HandleOnSquare(290, 300);

} // namespace

void GeometryBoardWindow::Button6Click() {
    const bool wasOff = Button6->text() == SwitchOn;
    if (wasOff) {
        Shape1->move(HandleStart);
        // The set square lies beside its handle, among the board's controls.
        Geo.reset(new SetSquare(clientArea()));
        Shape1->show();
        // The handle lies above the board's own controls, so it can be seen
        // when dragged over the buttons and the panel, but beneath the set
        // square, whose scale it must not hide. The set square passes every
        // press through to it.
        Shape1->raise();
        Geo->raise();
    } else if (Button6->text() == SwitchOff) {
        Geo.reset();
        Shape1->hide();
    }
    Button6->setText(wasOff ? SwitchOff : SwitchOn);
}

void GeometryBoardWindow::FloatSpinEdit1Change() {
    // While the set square is off there is nothing to turn; a new one starts
    // at 0 whatever the spin edit shows.
    if (!Geo)
        return;
    Geo->angle = static_cast<double>(roundHalfEven(FloatSpinEdit1->value()));
    Geo->redraw();
}

void GeometryBoardWindow::Shape1MouseDown(Qt::MouseButton Button, int X, int Y) {
    if (Button != Qt::LeftButton)
        return;
    Smove = true;
    Mausclpos = QPoint(X, Y);
}

// The handle reports the mouse in its own pixels, so the offset from the grab
// position is how far the handle has to follow. There are no bounds: the
// pupil may push the set square partly out of the window.
void GeometryBoardWindow::Shape1MouseMove(Qt::MouseButtons, int X, int Y) {
    if (!Smove)
        return;
    Shape1->move(Shape1->pos() + QPoint(X, Y) - Mausclpos);
    if (Geo)
        Geo->move(Shape1->pos() - HandleOnSquare);
}

void GeometryBoardWindow::Shape1MouseUp(Qt::MouseButton, int, int) {
    Smove = false;
}

void GeometryBoardWindow::aboutToClose() {
    // A drag cut short by the window closing must not go on when it reopens.
    Smove = false;
    if (Button6->text() == SwitchOff) {
        Shape1->hide();
        Geo.reset();
        Button6->setText(SwitchOn);
    }
}
