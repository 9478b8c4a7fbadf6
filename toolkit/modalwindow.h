// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/handler.h"

#include <QAbstractButton>
#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <initializer_list>
#include <optional>

class QScrollArea;

// The base of every window besides the main one. A window is created once,
// hidden between showings and shown modally from the main menu.
//
// Keyboard roles follow the window's layout, not QDialog's habits: Escape
// presses the button marked as cancel button (property "cancel") and nothing
// else; Enter presses the layout's default button, if there is one. No push
// button becomes default just because it has the focus.
class ModalWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModalWindow(QWidget* parent = nullptr);

    // Every way of closing the window ends here: a button's modal result, a
    // Close-kind button, the title-bar close box, Escape on a cancel button.
    void done(int result) override;

    // Every showing places the window first: at its layout's place, or moved
    // just enough to lie within the screen's available area. A window larger
    // than that area opens at the area's size and its controls scroll.
    // It opens with the keyboard on a control a click could focus as well
    // (see focusOnOpening).
    void setVisible(bool visible) override;

    // The widget that holds the window's controls: the window itself, or while
    // the window is too large for its screen, the scrolled area inside it.
    // Controls made at run time belong there, in layout coordinates.
    QWidget* clientArea();

protected:
    // Call at the end of the constructor, after setupUi() and after the
    // window's own handlers are connected: applies the layout's pixel font
    // heights, the button roles and glyphs, and makes buttons with a modal
    // result close the window after their own click handler has run.
    void finishLayout();

    // Connects a button's click to a handler body, run inside runHandler so
    // that a failing step is reported and the window goes on.
    template <class Body> void onClick(QAbstractButton* button, Body body) {
        connect(button, &QAbstractButton::clicked, this, [this, body] { runHandler(this, body); });
    }

    // Connects any other signal of a control to a handler of this window, in
    // the same way; the handler gets the signal's arguments.
    template <class Sender, class Signal, class Body>
    void onEvent(Sender* sender, Signal signal, Body body) {
        onSignal(sender, signal, this, body);
    }

    // Runs on every closing of the window, before it is hidden. Not
    // closeEvent: a button's modal result ends the showing through done(),
    // which hides the window without a close event.
    virtual void aboutToClose() {}

    // For a window whose layout places the corner of its frame at a screen
    // position; every other window opens centred on the screen.
    void setScreenPosition(QPoint topLeft) { m_screenPosition = topLeft; }

    // Where two visible controls share an accelerator letter, Qt only moves the
    // focus between them and presses neither. A button named here takes the
    // letter while it is visible and enabled: Alt and the letter press it. The
    // other control keeps its caption and stays reachable by Tab, the arrow
    // keys and the mouse.
    void preferOnSharedAccelerator(std::initializer_list<QAbstractButton*> buttons);

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the window where it opens on its screen, scrolling its controls
    // only when the screen leaves too little room for them.
    void fitToScreen();
    // Gives the keyboard, as the window opens, to the control that had it
    // last, unless that one is hidden now or is a control only Tab reaches
    // (the drawing board, a number tile): then to the control the window
    // first opened on, or if that is hidden too, to the next one in the Tab
    // order that a click could focus as well.
    void focusOnOpening();
    // Moves the controls into a scroll area, or back into the window.
    void scrollControls();
    void unscrollControls();

    std::optional<QPoint> m_screenPosition;
    // Only while the window is too large for its screen.
    QPointer<QScrollArea> m_scroller;
    QList<QAbstractButton*> m_preferredButtons;
    // The control the window's layout opens it on: the one with the keyboard
    // as it is shown for the first time.
    QPointer<QWidget> m_openingControl;
    bool m_openedBefore = false;
};
