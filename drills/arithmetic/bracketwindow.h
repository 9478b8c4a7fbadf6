// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/modalwindow.h"
#include "ui_bracketwindow.h"

#include <cstdint>

class Session;

// Resolving a bracket with signed numbers in three written steps. The window
// shows the task and its copies in the step rows; it judges nothing and counts
// nothing, "&Prüfen" only shows the value.
class BracketWindow : public ModalWindow, public Ui::BracketWindow {
    Q_OBJECT
public:
    explicit BracketWindow(const Session& session, QWidget* parent = nullptr);

    // The value of the task on display; 0 until the first "&Neu".
    std::int32_t solution = 0;

    // Draws a task and shows it in the task row and its copies in the step
    // rows, with the steps and the solution emptied.
    void onNewTask();
    // Shows the solution; what the pupil typed is neither read nor judged.
    void onCheck();

private:
    const Session& m_session;
};
