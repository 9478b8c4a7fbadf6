// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button of a standard kind (OK, Cancel, Close, Abort) with the kind's
// glyph and an optional modal result. The layout sets the dynamic properties
// "kind" ("OK", "Cancel", "Close", "Abort"), "modalResult" (1 OK, 2 Cancel,
// 3 Abort) and "cancel" (the button Escape presses). ModalWindow wires the click:
// a modal result ends the modal showing with it, a Close-kind button without
// one closes the window like the title-bar close box.
class DialogButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Custom, OK, Cancel, Close, Abort };

    explicit DialogButton(QWidget* parent = nullptr);

    Kind kind() const;
    int modalResult() const { return property("modalResult").toInt(); }

    // Sets the glyph of the button's kind.
    void applyKind();
};
