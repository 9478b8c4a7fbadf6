// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's handlers of the set square: switching it on and off,
// turning it with the spin box, dragging it by its red handle, and switching
// it off whenever the board closes.

#include "geometry/geometryboardwindow.h"
#include "geometry/setsquare.h"
#include "runtime/rounding.h"

#include <QStringView>

#include <memory>

namespace {

constexpr QStringView SwitchOn = u"&Geodreieck an";
constexpr QStringView SwitchOff = u"&Geodreieck aus";

// Where a new set square's handle goes. The set square's top left corner
// stays this far left of and above the handle's, so the handle covers
// (290, 300) to (310, 320) of the set square: just below its centre of
// rotation at any angle, and a new set square lands at (25, 25).
const QPoint HandleStart(315, 325);
const QPoint HandleOnSquare(290, 300);

} // namespace

// Whether the set square is on is whether it exists; the button's caption
// only tells the pupil, so a desktop that rewrites captions (to move their
// accelerators, say) cannot confuse the switch.
void GeometryBoardWindow::onSwitchSetSquare() {
    if (setSquare) {
        switchSetSquareOff();
        return;
    }
    setSquareHandle->move(HandleStart);
    // The set square lies beside its handle, among the board's controls.
    setSquare = std::make_unique<SetSquare>(clientArea());
    setSquareHandle->show();
    // The handle lies above the board's own controls, so it can be seen when
    // dragged over the buttons and the panel, but beneath the set square,
    // whose scale it must not hide. The set square passes every press through
    // to it.
    setSquareHandle->raise();
    setSquare->raise();
    setSquareButton->setText(SwitchOff.toString());
}

void GeometryBoardWindow::switchSetSquareOff() {
    setSquareHandle->hide();
    setSquare.reset();
    setSquareButton->setText(SwitchOn.toString());
}

void GeometryBoardWindow::onTurnSetSquare() {
    // While the set square is off there is nothing to turn; a new one starts
    // at 0 whatever the spin box shows.
    if (!setSquare)
        return;
    setSquare->angle = static_cast<double>(roundHalfEven(setSquareAngleSpinBox->value()));
    setSquare->redraw();
}

void GeometryBoardWindow::onHandlePress(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton)
        return;
    draggingHandle = true;
    handleGrabPoint = QPoint(x, y);
}

// The handle reports the mouse in its own pixels, so the offset from the grab
// point is how far the handle has to follow. There are no bounds: the pupil
// may push the set square partly out of the window.
void GeometryBoardWindow::onHandleMove(Qt::MouseButtons, int x, int y) {
    if (!draggingHandle)
        return;
    setSquareHandle->move(setSquareHandle->pos() + QPoint(x, y) - handleGrabPoint);
    if (setSquare)
        setSquare->move(setSquareHandle->pos() - HandleOnSquare);
}

void GeometryBoardWindow::onHandleRelease(Qt::MouseButton, int, int) {
    draggingHandle = false;
}

void GeometryBoardWindow::aboutToClose() {
    // A drag cut short by the window closing must not go on when it reopens.
    draggingHandle = false;
    if (setSquare)
        switchSetSquareOff();
}
