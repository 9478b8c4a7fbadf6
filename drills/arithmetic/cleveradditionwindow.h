// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/arithmetic/cleveraddition.h"
#include "toolkit/modalwindow.h"
#include "ui_cleveradditionwindow.h"

#include <array>

class Session;
class NumberTile;

// Clever addition: five number tiles, two pairs of which add up to multiples
// of twenty, dragged into the pattern ( _ + _ ) + ( _ + _ ) + _. Only the
// final sum in totalEdit is judged; the other fields are the pupil's own.
class CleverAdditionWindow : public ModalWindow, public Ui::CleverAdditionWindow {
    Q_OBJECT
public:
    explicit CleverAdditionWindow(Session& session, QWidget* parent = nullptr);

    // The five tiles, created once with the window; the index is the tile's
    // home position.
    std::array<NumberTile*, 5> tiles{};

    // Empties the working fields and the verdict.
    void clearTask();

    // Deals a new task to the tiles, which all go home, and empties the
    // fields.
    void onNewTask();
    // Judges the final sum against the numbers on the tiles.
    void onCheck();

private:
    // Draws five new numbers, deals them to the tiles, offers "&Prüfen" and
    // counts the task.
    void newTask();
    // Where the tiles can stand: their start row, the gaps of the bracket
    // pattern as its static texts frame them, and the window.
    cleveraddition::Pattern places() const;

    Session& m_session;
};
