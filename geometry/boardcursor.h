// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

class QKeyEvent;
class PaintSurface;

// The board's keyboard cursor, for pupils who draw without a mouse.
namespace boardcursor {

// One box of the cursor's grid, in board pixels: what an arrow key moves.
inline constexpr int Box = 20;

// Where the cursor at `at` goes by the step `by` on a board of the given size:
// there, or nowhere if the step would leave the board.
QPoint step(QPoint at, QPoint by, QSize board);

// Where the cursor stands, in boxes from the board's top left corner and the
// pixels beyond a box corner: "Cursor bei Kästchen 5, 7" or "Cursor bei
// Kästchen 5, 7, 3 Pixel weiter rechts und 1 Pixel weiter unten".
QString position(QPoint at);

// The board's keys, as its tooltip and its accessible description tell them.
QString keys();

} // namespace boardcursor

// Gives a board a cursor that the keyboard moves and clicks with. A small
// cross shows the cursor above everything on the board, without touching the
// drawing, while the pupil works the board by keyboard: from the moment Tab
// or Shift+Tab brings the focus there, or a key of the board is pressed while
// it has the focus, until the focus leaves it or a mouse button is pressed in
// its window. It never shows for a pupil who only uses the mouse, nor because
// the program or a window's opening put the focus there.
//
// The arrow keys move the cursor one box, with Shift one pixel. Space presses
// the left mouse button at the cursor and releasing Space lets it go; arrow
// keys while Space is held move the pressed mouse. Each press, move and
// release goes as a mouse event to the control the mouse would hit there (the
// board, the set square's handle, an answer in the panel above the board),
// and every further event of the same press to the same control, as the
// mouse grabs it: the mouse's own handlers do all the work. The board's
// accessible description tells the cursor's place and the keys; its tooltip
// tells the keys while the cross shows.
class BoardCursor : public QObject {
    Q_OBJECT
public:
    // The board must already lie in its window.
    explicit BoardCursor(PaintSurface* board);

    // The cursor's position in board pixels.
    QPoint position() const { return m_at; }
    // The cross that shows the cursor.
    QWidget* mark() const { return m_mark; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handles a key on the board; false for keys the board leaves alone.
    bool keyPress(const QKeyEvent* event);
    bool keyRelease(const QKeyEvent* event);
    void moveBy(QPoint by);
    void press();
    void release();
    // Sends a mouse event of the left button at the cursor to the control
    // that holds the press.
    void send(QEvent::Type type);
    // The control that a mouse at the cursor would hit.
    QWidget* underCursor() const;
    // Places the cross and rewrites the board's accessible description.
    void refresh();
    // Shows the cross while the board has the focus and the pupil works it
    // by keyboard; hides it otherwise.
    void showForKeyboard(bool byKeyboard);
    // A key of the board was pressed: the cross shows, the tooltip goes.
    void atWork();

    PaintSurface* m_board;
    QWidget* m_mark;
    // What the board's description says apart from the cursor.
    QString m_about;
    QPoint m_at;
    // Space holds the mouse button down ...
    bool m_pressed = false;
    // ... on this control.
    QPointer<QWidget> m_target;
    // The pupil works the board by keyboard and has not taken up the mouse
    // since; kept while another window has the keyboard for a moment.
    bool m_byKeyboard = false;
    // Hears the mouse in the board's window while the cross shows.
    QObject* m_mouseWatch;
};
