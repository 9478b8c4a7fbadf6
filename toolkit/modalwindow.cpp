// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/modalwindow.h"

#include "toolkit/dialogbutton.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QStyle>

namespace {

// Layouts give font heights in pixels; Designer stores only point sizes, so
// the layout carries them as the dynamic property "fontPixelSize".
void applyPixelFont(QWidget* widget) {
    const QVariant size = widget->property("fontPixelSize");
    if (!size.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(size.toInt());
    widget->setFont(font);
}

} // namespace

ModalWindow::ModalWindow(QWidget* parent) : QDialog(parent) {}

void ModalWindow::done(int result) {
    runHandler(this, [&] { aboutToClose(); });
    QDialog::done(result);
}

void ModalWindow::finishLayout() {
    applyPixelFont(this);
    for (QWidget* child : findChildren<QWidget*>())
        applyPixelFont(child);

    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (!button->isDefault())
            button->setAutoDefault(false);
    }
    for (DialogButton* button : findChildren<DialogButton*>()) {
        button->applyKind();
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (button->modalResult() != 0)
                done(button->modalResult());
            else if (button->kind() == DialogButton::Kind::Close)
                close();
        });
    }
    // Every text this program shows is plain text, never markup.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

// QDialog presses the default button on Enter, keypad Enter included, and
// nothing when that button is hidden or disabled. Escape is different here: it
// presses the button the layout marks as cancel button, and in a window
// without one it does nothing, where QDialog would close any window.
void ModalWindow::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Cancel)) {
        QDialog::keyPressEvent(event);
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->property("cancel").toBool() && button->isVisible() && button->isEnabled()) {
            button->click();
            break;
        }
    }
    event->accept();
}

void ModalWindow::setVisible(bool visible) {
    // Placed anew at every showing, so the window opens at the same place each
    // time, wherever the pupil dragged it before. Once placed, QDialog no
    // longer guesses a place of its own.
    if (visible && !isVisible()) {
        fitToScreen();
        focusOnOpening();
    }
    QDialog::setVisible(visible);
}

namespace {

// A control that a click cannot focus (Qt::TabFocus alone) is one the pupil
// reaches with Tab on purpose: the drawing board, whose cursor then shows and
// takes Space, or a number tile, which the arrow keys then carry.
bool onlyTabReaches(const QWidget* control) {
    return !(control->focusPolicy() & Qt::ClickFocus);
}

// The control can take the keyboard as its window opens.
bool opensWithKeyboard(const QWidget* control, const QWidget* window) {
    return control && control != window && control->window() == window &&
           (control->focusPolicy() & Qt::TabFocus) && !onlyTabReaches(control) &&
           control->isVisibleTo(window) && control->isEnabled();
}

} // namespace

void ModalWindow::focusOnOpening() {
    if (!m_openedBefore) {
        m_openedBefore = true;
        m_openingControl = focusWidget();
    }
    // Qt gives the keyboard back to the control that had it when the window
    // closed; if that one is hidden now, to the next Tab stop, which may be
    // the board, a tile or a button that closes the window. A pupil who only
    // uses the mouse would then find the board's cursor standing over the
    // drawing, and Space would click there, or close the window, instead of
    // pressing the button the window opens on.
    QWidget* focused = focusWidget();
    if (opensWithKeyboard(focused, this))
        return;
    if (opensWithKeyboard(m_openingControl, this)) {
        m_openingControl->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* from = focused ? focused : this;
    for (QWidget* next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if (opensWithKeyboard(next, this)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QWidget* ModalWindow::clientArea() {
    return m_scroller ? m_scroller->widget() : this;
}

void ModalWindow::fitToScreen() {
    const auto around = placement::surroundingsOf(this);
    if (!around)
        return;
    const QSize controls = clientArea()->size();
    QRect inner = placement::opening(*around, controls, m_screenPosition);
    if (inner.size() == controls) {
        // A window that fits looks exactly as its layout says: no scroll area.
        unscrollControls();
        setGeometry(inner);
        return;
    }
    scrollControls();
    // A scroll bar needs room beside the controls. Where the screen has that
    // room to spare, the window takes it, so that only one direction scrolls.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroller);
    QSize wanted = controls;
    if (inner.height() < controls.height())
        wanted.rwidth() += bar;
    if (inner.width() < controls.width())
        wanted.rheight() += bar;
    inner = placement::opening(*around, wanted, m_screenPosition);
    setGeometry(inner);
}

namespace {

// Moves every control of one parent to another, keeping their positions,
// their order one above the other and which of them are hidden. Both parents
// belong to the same window, so the order of the Tab key stays as it was.
void moveControls(QWidget* from, QWidget* to, const QWidget* except) {
    // A copy, not a reference: each control moved away leaves this list.
    QObjectList children = from->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == except || control->isWindow())
            continue;
        const bool hidden = control->isHidden();
        control->setParent(to);
        control->setHidden(hidden);
    }
}

// Keeps the control the keyboard works on in view of a scroll area: the one
// that gets the focus (by Tab, an accelerator or the program), the one that
// takes a key while the pupil had scrolled it away, and a button pressed by
// its accelerator.
class KeyboardInView final : public QObject {
public:
    explicit KeyboardInView(QScrollArea* area) : QObject(area), m_area(area) {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { bringIntoView(now); });
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::Shortcut) &&
            watched->isWidgetType())
            bringIntoView(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void bringIntoView(QWidget* control) {
        if (control && m_area->widget() && m_area->widget()->isAncestorOf(control))
            m_area->ensureWidgetVisible(control);
    }

    QScrollArea* m_area;
};

} // namespace

void ModalWindow::scrollControls() {
    if (m_scroller)
        return;
    // Qt takes the focus from a control whose parent changes; the control the
    // window would give the keyboard to keeps it, scrolled or not.
    QWidget* focused = focusWidget();
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scroller"));
    area->setFrameShape(QFrame::NoFrame);
    // The controls take the keyboard, not the area around them.
    area->setFocusPolicy(Qt::NoFocus);
    auto* client = new QWidget(area);
    client->setObjectName(QStringLiteral("clientArea"));
    client->resize(size());
    moveControls(this, client, area);
    area->setWidget(client);
    area->setGeometry(rect());
    new KeyboardInView(area);
    m_scroller = area;
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void ModalWindow::unscrollControls() {
    if (!m_scroller)
        return;
    QWidget* focused = focusWidget();
    QWidget* client = m_scroller->widget();
    moveControls(client, this, nullptr);
    delete m_scroller;
    if (focused && isAncestorOf(focused))
        focused->setFocus(Qt::OtherFocusReason);
}

void ModalWindow::resizeEvent(QResizeEvent* event) {
    if (m_scroller)
        m_scroller->setGeometry(rect());
    QDialog::resizeEvent(event);
}

void ModalWindow::preferOnSharedAccelerator(std::initializer_list<QAbstractButton*> buttons) {
    m_preferredButtons.append(buttons);
    // Qt hands an accelerator to one of the controls that share it, in turn;
    // every button of the window must therefore pass it on.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->installEventFilter(this);
}

bool ModalWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
        for (QAbstractButton* button : std::as_const(m_preferredButtons)) {
            if (button->isVisible() && button->isEnabled() &&
                QKeySequence::mnemonic(button->text()) == key) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
