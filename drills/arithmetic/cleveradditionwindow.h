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
// final sum in Edit6 is judged; the other fields are the pupil's own.
class CleverAdditionWindow : public ModalWindow, public Ui::CleverAdditionWindow {
    Q_OBJECT
public:
    explicit CleverAdditionWindow(Session& session, QWidget* parent = nullptr);

    // The five numbers of the task until they are dealt; a dealt number is 0.
    cleveraddition::Numbers Z{};
    // The five tiles, created once with the window; the index is the tile's
    // home position.
    std::array<NumberTile*, 5> Zahla{};

    // Empties the working fields and the verdict.
    void Clear();

    void Button1Click();
    void Button2Click();

private:
    void FormCreate();
    // Draws five new numbers and deals them to the tiles; Neu when the tiles
    // are set up for the first time.
    void dealTask(bool Neu);
    // Where the tiles can stand: their start row, the gaps of the bracket
    // pattern as its static texts frame them, and the window.
    cleveraddition::Pattern places() const;

    Session& session;
};
