// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QWidget;

// The controls a pupil reaches with Tab to work them by keyboard (the drawing
// board, the number tiles) tell their keys where the pupil is: in their
// accessible description, which a screen reader reads, and in a tooltip.
namespace keyhint {

// The keys as the tooltip shows them, one sentence a line, put on one line for
// an accessible description.
QString inOneLine(const QString& keys);

// Makes the keys the control's tooltip and shows it beside `beside` (in the
// control's own pixels: the tile, the board's cursor), which stays in view,
// once the focus has settled on the control. A click or a move of the focus
// hides it again, and so does the control's next key (see dismiss).
void show(QWidget* control, const QString& keys, QRect beside);

// The pupil is at work: the control's tooltip, if it shows, goes out of the
// way; the control keeps it for the mouse pointer resting on it.
void dismiss(const QWidget* control);

// The control no longer tells its keys: its tooltip goes.
void hide(QWidget* control);

} // namespace keyhint
