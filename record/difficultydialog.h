// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/modalwindow.h"
#include "ui_difficultydialog.h"

#include <cstdint>

// The difficulty dialog: how large the numbers of the number drills may be.
class DifficultyDialog : public ModalWindow, public Ui::DifficultyDialog {
    Q_OBJECT
public:
    explicit DifficultyDialog(QWidget* parent = nullptr);

    // The level, one of 20, 50, 100, 500, 1000; the drills read it when they
    // make a task. It starts at 50, the choice the layout checks. Only "&Ok"
    // changes it.
    std::int32_t level = 50;

private:
    // Takes the level of the checked choice.
    void storeChosenLevel();
};
