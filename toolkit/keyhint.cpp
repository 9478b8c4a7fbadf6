// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/keyhint.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPoint>
#include <QSize>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace keyhint {

namespace {

// Where Qt puts a tooltip's corner, from the point it is shown at: below and
// right of it, as below a mouse pointer.
const QPoint TipOffset(2, 16);
// Room between the tooltip and what it tells of.
constexpr int Gap = 4;

// A little more than the room a tooltip with the text takes: its lines in the
// tooltip font, within the frame and margin of the desktop's style.
QSize roomFor(const QString& text, const QWidget* control) {
    const int frame = control->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth);
    const int edge = 2 * (1 + 2 * frame) + 2 * Gap;
    return QFontMetrics(QToolTip::font()).boundingRect(QRect(), Qt::AlignLeft, text).size() +
           QSize(edge, edge);
}

} // namespace

QString inOneLine(const QString& keys) {
    QString line = keys;
    line.replace(u'\n', u' ');
    return line;
}

void show(QWidget* control, const QString& keys, QRect beside) {
    control->setToolTip(keys);
    // Qt hides every tooltip while the focus moves, so this one comes after
    // the move that brought the pupil here, and only if they are still here.
    QTimer::singleShot(0, control, [control, keys, beside] {
        if (!control->hasFocus() || control->toolTip() != keys)
            return;
        const QRect clear(control->mapToGlobal(beside.topLeft()), beside.size());
        const QSize room = roomFor(keys, control);
        // Below, unless the mouse pointer rests there: a tooltip that opens
        // under the pointer makes it leave the window beneath, and Qt hides
        // the tooltip at once. Then above.
        QPoint at = clear.bottomLeft() + QPoint(0, Gap) - TipOffset;
        if (QRect(at + TipOffset, room).contains(QCursor::pos()))
            at = QPoint(clear.left(), clear.top() - Gap - room.height()) - TipOffset;
        QToolTip::showText(at, keys, control);
    });
}

void dismiss(const QWidget* control) {
    const QString keys = control->toolTip();
    if (!keys.isEmpty() && QToolTip::isVisible() && QToolTip::text() == keys)
        QToolTip::hideText();
}

void hide(QWidget* control) {
    dismiss(control);
    control->setToolTip(QString());
}

} // namespace keyhint
