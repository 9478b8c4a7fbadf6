// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/boardcursor.h"

#include "toolkit/arrowkeys.h"
#include "toolkit/keyhint.h"
#include "toolkit/paintsurface.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>

namespace boardcursor {

QPoint step(QPoint at, QPoint by, QSize board) {
    const QPoint to = at + by;
    return QRect(QPoint(0, 0), board).contains(to) ? to : at;
}

QString position(QPoint at) {
    QString text = QStringLiteral("Cursor bei Kästchen %1, %2").arg(at.x() / Box).arg(at.y() / Box);
    QStringList beyond;
    if (at.x() % Box != 0)
        beyond << QStringLiteral("%1 Pixel weiter rechts").arg(at.x() % Box);
    if (at.y() % Box != 0)
        beyond << QStringLiteral("%1 Pixel weiter unten").arg(at.y() % Box);
    if (!beyond.isEmpty())
        text += QStringLiteral(", ") + beyond.join(QStringLiteral(" und "));
    return text;
}

QString keys() {
    return QStringLiteral("Pfeiltasten bewegen den Cursor um ein Kästchen, mit Umschalttaste um "
                          "ein Pixel.\nDie Leertaste klickt, gedrückt gehalten zieht sie.");
}

} // namespace boardcursor

namespace {

using boardcursor::Box;

// Where the cursor starts: a box corner near the middle of the board.
const QPoint Start(20 * Box, 15 * Box);

// The cross: arms three pixels broad in a colour the board never draws with,
// edged in white so they show on black lines too, and an open middle so that
// the pixel the cursor points at stays visible.
class CursorMark : public QWidget {
public:
    static constexpr int Reach = 11;

    explicit CursorMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QStringLiteral("Cursor der Zeichenfläche"));
        resize(2 * Reach + 1, 2 * Reach + 1);
        hide();
    }

    // Puts the middle of the cross on the point, in the parent's pixels.
    void centreOn(QPoint point) { move(point - QPoint(Reach, Reach)); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        arms(painter, Qt::white, Gap, Reach, 2);
        arms(painter, Ink, Gap + 1, Reach - 1, 1);
    }

private:
    static constexpr int Gap = 3;
    inline static const QColor Ink{200, 0, 200};

    // Four arms from `from` to `to` pixels away from the middle, reaching
    // `half` pixels to either side of their axis.
    static void arms(QPainter& painter, const QColor& colour, int from, int to, int half) {
        const int c = Reach;
        for (const int sign : {-1, 1}) {
            const int a = c + sign * from;
            const int b = c + sign * to;
            painter.fillRect(
                QRect(QPoint(std::min(a, b), c - half), QPoint(std::max(a, b), c + half)), colour);
            painter.fillRect(
                QRect(QPoint(c - half, std::min(a, b)), QPoint(c + half, std::max(a, b))), colour);
        }
    }
};

// Hears every press of a mouse button in one window: a real one, which the
// desktop sends, not the presses the cursor itself sends with Space.
class MouseWatch : public QObject {
public:
    MouseWatch(QWidget* window, std::function<void()> pressed, QObject* parent)
        : QObject(parent), m_window(window), m_pressed(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::MouseButtonPress ||
             event->type() == QEvent::MouseButtonDblClick) &&
            event->spontaneous() && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            m_pressed();
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_pressed;
};

// The focus came by Tab or Shift+Tab: the pupil chose the board by keyboard.
bool byTab(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

// The focus went to another window for a while (the desktop's, a message, a
// menu) and comes back to where it was: the board stays as the pupil left it.
bool forAWhile(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

BoardCursor::BoardCursor(PaintSurface* board)
    : QObject(board), m_board(board), m_mark(new CursorMark(board->parentWidget())),
      m_about(board->accessibleDescription()), m_at(Start),
      m_mouseWatch(new MouseWatch(
          board->window(), [this] { showForKeyboard(false); }, this)) {
    // Tab reaches the board; a click on it leaves the focus where it was.
    board->setFocusPolicy(Qt::TabFocus);
    board->installEventFilter(this);
    refresh();
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_board)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        return keyRelease(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        showForKeyboard(byTab(reason) || (forAWhile(reason) && m_byKeyboard));
        if (byTab(reason))
            keyhint::show(m_board, boardcursor::keys(),
                          m_mark->geometry().translated(-m_board->pos()));
        break;
    }
    case QEvent::FocusOut: {
        // Leaving the board lets go of whatever Space held, where it is.
        if (m_pressed)
            release();
        const bool back = forAWhile(static_cast<QFocusEvent*>(event)->reason()) && m_byKeyboard;
        showForKeyboard(false);
        m_byKeyboard = back;
        break;
    }
    case QEvent::Hide:
        // The window closes: when it opens again, the cross waits for the
        // pupil to come back by keyboard.
        if (!event->spontaneous())
            showForKeyboard(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool BoardCursor::keyPress(const QKeyEvent* event) {
    if (arrowkeys::withCommandModifier(*event))
        return false;
    if (const auto by = arrowkeys::moveOf(*event, Box, 1)) {
        atWork();
        moveBy(*by);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        atWork();
        // A held key repeats; the button stays down until Space comes up.
        if (!event->isAutoRepeat() && !m_pressed)
            press();
        return true;
    default:
        return false;
    }
}

bool BoardCursor::keyRelease(const QKeyEvent* event) {
    if (event->key() != Qt::Key_Space)
        return false;
    if (!event->isAutoRepeat() && m_pressed)
        release();
    return true;
}

void BoardCursor::moveBy(QPoint by) {
    const QPoint to = boardcursor::step(m_at, by, m_board->size());
    if (to == m_at)
        return;
    m_at = to;
    if (m_pressed)
        send(QEvent::MouseMove);
    refresh();
}

void BoardCursor::press() {
    m_pressed = true;
    m_target = underCursor();
    send(QEvent::MouseButtonPress);
    refresh();
}

void BoardCursor::release() {
    m_pressed = false;
    send(QEvent::MouseButtonRelease);
    m_target = nullptr;
    refresh();
}

QWidget* BoardCursor::underCursor() const {
    QWidget* window = m_board->parentWidget();
    QWidget* hit = window->childAt(m_board->mapToParent(m_at));
    return hit ? hit : m_board;
}

void BoardCursor::send(QEvent::Type eventType) {
    if (!m_target)
        return;
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        eventType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QWidget* top = m_board->window();
    const QPoint inTop = m_board->mapTo(top, m_at);
    QMouseEvent mouse(eventType, m_target->mapFrom(top, inTop), inTop, top->mapToGlobal(inTop),
                      button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(m_target, &mouse);
}

void BoardCursor::atWork() {
    showForKeyboard(true);
    // The cursor may move where the tooltip stands.
    keyhint::dismiss(m_board);
}

void BoardCursor::showForKeyboard(bool byKeyboard) {
    m_byKeyboard = byKeyboard;
    const bool shown = byKeyboard && m_board->hasFocus();
    if (shown == !m_mark->isHidden())
        return;
    m_mark->setVisible(shown);
    if (shown) {
        qApp->installEventFilter(m_mouseWatch);
        m_board->setToolTip(boardcursor::keys());
        refresh();
    } else {
        qApp->removeEventFilter(m_mouseWatch);
        keyhint::hide(m_board);
    }
}

void BoardCursor::refresh() {
    auto* mark = static_cast<CursorMark*>(m_mark);
    mark->centreOn(m_board->mapToParent(m_at));
    // The cross lies above the set square and its handle, which come later.
    mark->raise();
    QString description = boardcursor::position(m_at);
    const QWidget* under = underCursor();
    if (under != m_board && !under->accessibleName().isEmpty())
        description += QStringLiteral(", unter dem Cursor: ") + under->accessibleName();
    description += QStringLiteral(". ") + m_about + QStringLiteral(". ") +
                   keyhint::inOneLine(boardcursor::keys());
    if (m_board->accessibleDescription() != description)
        m_board->setAccessibleDescription(description);
}
